/*
 * Drives the question popup of the main scene through its public call and through the taps and
 * back presses a player would make. A test opens the scene, calls ShowPopup, runs time until the
 * popup has slid in, answers it, and runs time again until it has slid out. The callbacks write to
 * one shared list in the fixture, so its content shows which answer ran, how often and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/popups/QuestionPopup.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using game::QuestionPopup;

constexpr const char* kPopup = "Canvas/Popup";
constexpr const char* kOk = "Canvas/Popup/Body/Ok";
constexpr const char* kCancel = "Canvas/Popup/Body/Cancel";

// The main scene's popup, shown as the game shows it and answered by taps and the back key.
class QuestionPopupTest : public run_test::RunFixture {
protected:
    QuestionPopup& Popup() { return *QuestionPopup::Instance(); }

    // The callbacks capture the fixture and append here, so they may run long after the statement
    // that created them. A test that shows several popups clears the list or checks the full
    // sequence.
    std::vector<std::string> answers;
};

TEST_F(QuestionPopupTest, ShowsItsTextsAndOnlyTheButtonsItWasGiven) {
    OpenMain();
    ASSERT_NE(QuestionPopup::Instance(), nullptr);
    EXPECT_FALSE(ui.IsActive(kPopup)) << "off until asked";
    Popup().ShowPopup("Sorry", "No video at the moment.", "Ok");
    RunFor(2);
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Title"), "Sorry");
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Message"), "No video at the moment.");
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Ok/Label"), "Ok");
    EXPECT_TRUE(support::UiHarness::Tappable(kOk));
    EXPECT_FALSE(ui.IsActive(kCancel)) << "no cancel without a cancel callback";
    EXPECT_FALSE(support::UiHarness::Tappable("Canvas/playMenu/Controls/Start"))
        << "the popup covers the screen";
    ASSERT_TRUE(ui.Tap(kOk));
    // Closing has two stages: isShowed drops at the tap, while the object stays active until the
    // slide out ends, which is why more time runs before the next check.
    EXPECT_FALSE(Popup().isShowed);
    RunFor(3);
    EXPECT_FALSE(ui.IsActive(kPopup)) << "switched off once it has slid out";
    EXPECT_TRUE(support::UiHarness::Tappable("Canvas/playMenu/Controls/Start"));
}

TEST_F(QuestionPopupTest, EachButtonRunsItsOwnCallbackOnceAndASecondPopupIsDropped) {
    OpenMain();
    for (const char* button : {kOk, kCancel}) {
        SCOPED_TRACE(button);
        answers.clear();
        Popup().ShowPopup(
            "Title", "First", "Yes", "No", [this] { answers.push_back("ok"); },
            [this] { answers.push_back("cancel"); });
        // Called while the first popup is still open. Neither its text nor its callbacks may
        // replace those of the first.
        Popup().ShowPopup(
            "Title", "Second", "Yes", "No", [this] { answers.push_back("second ok"); },
            [this] { answers.push_back("second cancel"); });
        RunFor(2);
        EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Message"), "First");
        ASSERT_TRUE(ui.Tap(button));
        RunFor(3);
        // Comparing the whole list proves a single call as well as the right one. The pointer
        // comparison works because button is a copy of kOk or kCancel.
        EXPECT_EQ(answers, std::vector<std::string>{button == kOk ? "ok" : "cancel"});
    }
}

TEST_F(QuestionPopupTest, TheBackKeyCancelsWhenItCanElseItAnswersOk) {
    OpenMain();
    Popup().ShowPopup(
        "Title", "Message", "Yes", "No", [this] { answers.push_back("ok"); },
        [this] { answers.push_back("cancel"); });
    RunFor(2);
    ui.PressBack();
    RunFor(3);
    // With no cancel text and no cancel callback, the back key has nothing to cancel and falls to
    // the ok callback.
    Popup().ShowPopup("Title", "Message", "Yes", "", [this] { answers.push_back("ok"); }, {});
    RunFor(2);
    ui.PressBack();
    RunFor(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(QuestionPopupTest, UpperCasesEveryTextWhenAsked) {
    OpenMain();
    Popup().useUpperCase = true;
    Popup().ShowPopup("Désolé", "straße", "ok", "", {}, {});
    RunFor(1);
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Title"), "DÉSOLÉ");
    // One code point at a time, as every text of the game is cased: ß keeps its form.
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Message"), "STRAßE");
    EXPECT_EQ(ui.TextAt("Canvas/Popup/Body/Ok/Label"), "OK");
}

}  // namespace

/*
 * The tests press the back key and count which on-screen back button it clicks. Handlers form a
 * stack: switching on a button's object or showing its board puts its handler on top, and a click
 * takes it off. Registrations and clicks start a short rest in which the key is ignored, so most
 * tests call Rest before a press that should count. AddBack builds one board with one button and
 * keeps the record that a test reads afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/boards/BoardAnim.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/UiHarness.h"

namespace {

using game::BackButtonHandler;

// Screens built in code: each a board with one back button whose clicks are counted.
class BackButtonHandlerTest : public progression_test::ProgressionFixture {
protected:
    // One screen as a test sees it. The pointers are not owning and end with the board's object,
    // while the click count stays readable after that.
    struct Back {
        game::BoardAnim* board = nullptr;
        ui::Button* button = nullptr;
        BackButtonHandler* handler = nullptr;
        int clicks = 0;
    };

    void SetUp() override {
        ProgressionFixture::SetUp();
        // The flag is static and would survive into the next test, so it is cleared before and
        // after each one.
        BackButtonHandler::IsWaitingScreen = false;
        canvas_ = &MakeCanvas().gameObject();
    }
    void TearDown() override {
        BackButtonHandler::IsWaitingScreen = false;
        ProgressionFixture::TearDown();
    }

    // A board with a back button; an alternative for `mains` when they are given. The handler
    // registers as its object switches on, after its fields are set, as a loaded one does.
    Back& AddBack(const std::string& name, std::vector<Back*> mains = {}) {
        // Each record has its own allocation, because the tests and the click listener keep
        // references to it while the vector grows and moves its elements.
        backs_.push_back(std::make_unique<Back>());
        Back& back = *backs_.back();
        engine::GameObject& board = MakeStretched(*canvas_, name).gameObject();
        back.board = board.AddComponent<game::BoardAnim>();
        engine::GameObject& button = MakeRect(board, name + "Back", {300, 100}).gameObject();
        // Off while it is being built, so that the handler does not register before its list of
        // main buttons is filled.
        button.SetActive(false);
        button.AddComponent<ui::Image>();
        back.button = button.AddComponent<ui::Button>();
        back.button->onClick.AddListener([&back] { ++back.clicks; });
        back.handler = button.AddComponent<BackButtonHandler>();
        for (Back* main : mains) {
            back.handler->itsAlternativeFor.emplace_back(main->handler);
        }
        button.SetActive(true);
        return back;
    }

    // Past the key's rest after the last registration or click.
    void Rest() { RunFor(BackButtonHandler::kKeyPause + 0.1); }

    support::UiHarness ui{[this](int n) { RunFrames(n); }};

private:
    engine::GameObject* canvas_ = nullptr;
    std::vector<std::unique_ptr<Back>> backs_;
};

TEST_F(BackButtonHandlerTest, TheLastShownBackButtonAnswersAndTheKeyRestsAfterEachClick) {
    Back& first = AddBack("First");
    Back& second = AddBack("Second");
    Rest();
    ui.PressBack();
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(first.clicks, 0);
    // No Rest comes before this press, so it is swallowed although the first button could act.
    ui.PressBack();
    EXPECT_EQ(first.clicks, 0) << "the first is on top now, but the key rests for half a second";
    Rest();
    ui.PressBack();
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1) << "a clicked handler leaves the stack until it registers again";
}

TEST_F(BackButtonHandlerTest, ABoardShowPutsItsButtonBackOnTopAfterTheKeysRest) {
    Back& first = AddBack("First");
    Back& second = AddBack("Second");
    Rest();
    ui.PressBack();
    ASSERT_EQ(second.clicks, 1);
    Rest();
    // The click took the second handler off the stack; showing its board registers it again above
    // the first. The show also starts a new rest, which is why the next press does nothing.
    second.board->Show();
    ui.PressBack();
    EXPECT_EQ(first.clicks + second.clicks, 1) << "within half a second of the show";
    Rest();
    ui.PressBack();
    EXPECT_EQ(second.clicks, 2);
    EXPECT_EQ(first.clicks, 0);
}

TEST_F(BackButtonHandlerTest, TheKeyDoesNothingWhileAWaitingScreenIsUpOrNoButtonCanAct) {
    Back& only = AddBack("Only");
    Rest();
    BackButtonHandler::IsWaitingScreen = true;
    ui.PressBack();
    EXPECT_EQ(only.clicks, 0);
    BackButtonHandler::IsWaitingScreen = false;
    only.button->interactable = false;
    ui.PressBack();
    EXPECT_EQ(only.clicks, 0) << "a button that cannot act blocks the key";
    only.button->interactable = true;
    // It counts without another Rest, so presses that found nothing to click did not start one.
    ui.PressBack();
    EXPECT_EQ(only.clicks, 1);
}

TEST_F(BackButtonHandlerTest, AnAlternativeActsOnlyWhileItsMainButtonCannotAndNothingIsAbove) {
    Back& main = AddBack("Main");
    Back& alternative = AddBack("Alternative", {&main});
    Rest();
    ui.PressBack();
    // The alternative registered last and is on top, but it gives way as long as its main button
    // can act.
    EXPECT_EQ(main.clicks, 1) << "the main button acts itself";
    EXPECT_EQ(alternative.clicks, 0);

    // The main handler left the stack with its click and has to be registered again before the
    // alternative can stand in for it.
    main.board->Show();
    main.button->interactable = false;
    Rest();
    ui.PressBack();
    EXPECT_EQ(alternative.clicks, 1) << "stands in for the main button that cannot act";
    EXPECT_EQ(main.clicks, 1);

    Back& above = AddBack("Above");
    // The alternative is registered after the new button, yet the press still goes to the new one,
    // although the main button cannot act.
    alternative.board->Show();
    Rest();
    ui.PressBack();
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(alternative.clicks, 1) << "something else is on top";
}

TEST_F(BackButtonHandlerTest, ADestroyedButtonLeavesTheStack) {
    Back& first = AddBack("First");
    Back& second = AddBack("Second");
    Rest();
    engine::Destroy(&second.board->gameObject());
    // The frame carries out the destruction and with it the removal from the stack, so the key
    // reaches the first button. Without it the second could still be on top.
    RunFrames(1);
    ui.PressBack();
    EXPECT_EQ(first.clicks, 1);
    engine::Destroy(&first.board->gameObject());
    RunFrames(1);
    Rest();
    ui.PressBack();
    EXPECT_EQ(first.clicks, 1) << "with no handler left the key does nothing";
}

}  // namespace

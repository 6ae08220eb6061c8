/*
 * Plays the result page in the real scene and checks which controls can be tapped at each stage,
 * what each way out pays and which level it leaves current. A test opens the scene, notes the
 * balance where it matters, shows the page with one of the three endings and lets the count-up
 * finish before it taps a control, plays a video or calls a button handler. Expected layouts and
 * exits stand in tables that feed the parameterised tests. Payments are checked against the
 * balance noted before the page was shown.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay/levels/LevelSelectController.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

using result_test::Ending;
using result_test::kContinue;
using result_test::kControls;
using result_test::kGet;
using result_test::kNextLevel;
using result_test::kNextLevel2;
using result_test::kVideo;
using Set = std::set<std::string>;

class ResultChoreographyTest : public result_test::ResultPageFixture {
protected:
    // Works with centres in screen space, so two controls can be compared whatever their own
    // anchors or pivots. The path must name an existing object with a RectTransform, because both
    // lookups are dereferenced.
    float ScreenX(const char* path) {
        return ui::RectTransformUtility::ScreenCenter(
                   *ui::RectTransform::Of(*support::UiHarness::Find(path)))
            .x;
    }
    float ScreenY(const char* path) {
        return ui::RectTransformUtility::ScreenCenter(
                   *ui::RectTransform::Of(*support::UiHarness::Find(path)))
            .y;
    }
};

struct LayoutCase {
    const char* name;
    Ending ending;
    // The full set of tappable controls, compared as a whole, so an extra control fails the test
    // just as a missing one does.
    Set afterCount;
    Set afterVideo;
};

// After a watched video the offer itself is gone and get has given way to continue, while a
// next-level button stays where it was. The run that unlocks a level has no get at all: its
// next-level button is the way out that pays.
const LayoutCase kLayouts[] = {
    {"short_of_finish", Ending::short_of_finish, {kGet, kVideo}, {kContinue}},
    {"unlocks_next", Ending::unlocks_next, {kNextLevel, kVideo}, {kNextLevel}},
    {"next_already_open",
     Ending::next_already_open,
     {kGet, kNextLevel2, kVideo},
     {kContinue, kNextLevel2}},
};

class ResultLayoutTest : public ResultChoreographyTest,
                         public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultLayoutTest, NothingIsOfferedUntilTheCountHasShownWhatItPays) {
    OpenMain();
    ShowResult(GetParam().ending);
    RunFor(0.5);
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/Body/Reward")) << "slides in after the distance";
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/Body/Bonus"));
    // While distance, reward and bonus are still counting, no control can be pressed.
    const std::string bonus = std::to_string(result()->totalBonus);
    while (ui.TextAt("Canvas/resultPage/Body/Bonus") != bonus) {
        // Keeps the loop finite too: a count that ended on another text fails here instead of
        // being waited for without end.
        ASSERT_TRUE(result()->CountUpRunning());
        ASSERT_EQ(Offered(), Set{});
        RunFrames(1);
    }
    FinishCountUp();
    EXPECT_EQ(Offered(), GetParam().afterCount);
}

TEST_P(ResultLayoutTest, AfterAWatchedVideoTheWayOutGrantsNothingMore) {
    OpenMain();
    // Taken before the page is shown, so a coin granted at any later point shows up in the
    // difference.
    const std::uint32_t before = Balance();
    ShowResult(GetParam().ending);
    FinishCountUp();
    WatchVideo(Outcome::watched);
    EXPECT_EQ(Offered(), GetParam().afterVideo);
    const long long video = result()->totalVideoReward;
    // The video's reward replaces the plain coins: the balance grows by that amount alone, already
    // before the player leaves.
    EXPECT_EQ(Balance(), before + video) << "the multiplied coins, once";
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Earned"), "EARNED: " + std::to_string(video));
    EXPECT_TRUE(ui.IsActive("Canvas/resultPage/Videos/MultiplierContent"));

    // The set is ordered by path, so the first entry is Continue where both Continue and
    // NextLevel2 are offered, and NextLevel where it stands alone.
    ASSERT_TRUE(ui.Tap(*GetParam().afterVideo.begin()));
    RunFor(3);
    // The same sum as before the tap, now read from the settings store: leaving has added nothing
    // to it.
    EXPECT_EQ(engine::Settings().GetString("coinsValueString", ""), std::to_string(before + video));
}

TEST_P(ResultLayoutTest, ACancelledVideoBringsBackThePageAsTheCountLeftIt) {
    OpenMain();
    ShowResult(GetParam().ending);
    FinishCountUp();
    WatchVideo(Outcome::cancelled);
    EXPECT_EQ(Offered(), Set{}) << "the popup covers the page";
    EXPECT_EQ(ClosePopup(), "You need to watch whole video");
    EXPECT_EQ(Offered(), GetParam().afterCount) << "the video offer is back too";
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/Earned"));
    // The cancelled video must leave the offer unused and the run's coins still to be granted, or
    // the page could not pay on the way out.
    EXPECT_FALSE(result()->videoAdWasUsed);
    EXPECT_TRUE(result()->needToAddResultCoins);
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultChoreographyTest, ASkippedCountPlacesTheWayOutWithoutThePauses) {
    OpenMain();
    ShowResult(Ending::short_of_finish, 400, 300);
    RunFor(0.25);
    ui.HoldPointer(true);
    ui.HoldPointer(false);
    ASSERT_EQ(ui.TextAt("Canvas/resultPage/Body/Distance"), "400");
    EXPECT_EQ(Offered(), Set{}) << "the skip shows the numbers, not the controls";
    // Without the skip the count would run for more than 2.5 s after this point; skipped, only
    // the waits around the controls are left (0.1 s, 0.75 s and 0.35 s).
    RunFor(1.4);
    // The three waits add up to 1.2 s, so 1.4 s is enough only if no counting was left after the
    // touch.
    EXPECT_FALSE(result()->CountUpRunning());
    // The last control still has to slide in after the count-up has ended, and it cannot be tapped
    // until then.
    RunFor(1.5);
    EXPECT_EQ(Offered(), (Set{kGet, kVideo}));
}

TEST_F(ResultChoreographyTest, GetAndTheSecondNextLevelStandSideBySideThenStackUnderContinue) {
    OpenMain();
    ShowResult(Ending::next_already_open);
    FinishCountUp();
    // Asks for centres more than 250 apart, so the right order alone is not enough to pass.
    EXPECT_LT(ScreenX(kGet) + 250, ScreenX(kNextLevel2)) << "one row, get on the left";
    EXPECT_FLOAT_EQ(ScreenY(kGet), ScreenY(kNextLevel2));
    WatchVideo(Outcome::watched);
    EXPECT_FLOAT_EQ(ScreenX(kContinue), ScreenX(kNextLevel2));
    // Screen y grows upwards, so the control lower on the page has the smaller value.
    EXPECT_LT(ScreenY(kNextLevel2) + 150, ScreenY(kContinue)) << "next level under continue";
}

// Each way out grants the run's coins exactly once, whatever was pressed before it; only the
// next-level buttons change the level, and only to an open one.
struct ExitCase {
    const char* name;
    Ending ending;
    const char* exit;
    // An index into the levels, not a prefs ID: 0 is the level a fresh install starts on and 1 the
    // one after it.
    int levelAfter;
};

class ResultExitTest : public ResultChoreographyTest,
                       public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ResultExitTest, GrantsThePlainCoinsOnceAndLeavesForTheRightLevel) {
    OpenMain();
    const std::uint32_t before = Balance();
    ShowResult(GetParam().ending);
    FinishCountUp();
    // Read before the tap, because leaving reloads the scene and the page goes with it.
    const long long coins = result()->ResultCoins();
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(ui.Tap(GetParam().exit));
    RunFor(3);
    EXPECT_EQ(engine::Settings().GetString("coinsValueString", ""), std::to_string(before + coins));
    EXPECT_EQ(levels()->CurrentSelectedLevelIndex(), GetParam().levelAfter);
    EXPECT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(game::Board::playMenu))
        << "a fresh scene";
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ResultExitTest,
    ::testing::Values(ExitCase{"get", Ending::short_of_finish, kGet, 0},
                      ExitCase{"get_beside_next", Ending::next_already_open, kGet, 0},
                      ExitCase{"next_level", Ending::unlocks_next, kNextLevel, 1},
                      ExitCase{"second_next_level", Ending::next_already_open, kNextLevel2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultChoreographyTest, TwoWaysOutInOneFrameStillGrantOnce) {
    OpenMain();
    const std::uint32_t before = Balance();
    ShowResult(Ending::next_already_open);
    FinishCountUp();
    const long long coins = result()->ResultCoins();
    // Calls the handlers directly with no frame between them, so the page has no chance to hide
    // the other controls first. The first call grants the coins, and the later two must notice
    // that.
    result()->ButtonGet();
    result()->ButtonNextLevel();
    result()->ButtonVideoAdAction();
    RunFor(3);
    EXPECT_EQ(Balance(), before + coins);
}

TEST_F(ResultChoreographyTest, TheNextLevelButtonShowsTheNextLevelAndGo) {
    OpenMain();
    ShowResult(Ending::unlocks_next);
    FinishCountUp();
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Controls/NextLevel/Label"), "GO");
    EXPECT_EQ(support::UiHarness::Find("Canvas/resultPage/Controls/NextLevel/Picture")
                  ->GetComponent<ui::Image>()
                  ->sprite,
              levels()->LevelParameters()[1].sprite);
}

TEST_F(ResultChoreographyTest, OnTheLastLevelNextLevelIsComingSoonAndReplaysIt) {
    const int last = 2;
    engine::Settings().SetInt("lu13", 1);
    // The settings name a level by its prefs ID and the controller by its index: ID 13 is index 2.
    // Both values must be stored before the scene opens.
    engine::Settings().SetInt("currentSelectedLevelPrefsID", 13);
    OpenMain();
    ASSERT_EQ(levels()->CurrentSelectedLevelIndex(), last);
    const std::uint32_t before = Balance();
    // The finish is reached, but there is no further level to unlock, so the page takes the layout
    // of a next level that was already open.
    ShowResult(Ending::unlocks_next);
    FinishCountUp();
    EXPECT_FALSE(result()->firstTimeLevelUnlocked) << "nothing lies beyond the last level";
    EXPECT_EQ(Offered(), (Set{kGet, kNextLevel2, kVideo}));
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Controls/NextLevel2/Label"), "COMING\nSOON");
    const long long coins = result()->ResultCoins();
    ASSERT_TRUE(ui.Tap(kNextLevel2));
    RunFor(3);
    EXPECT_EQ(levels()->CurrentSelectedLevelIndex(), last);
    EXPECT_EQ(Balance(), before + coins);
}

TEST_F(ResultChoreographyTest, ANextLevelPressWithoutAFinishStaysOnTheLevel) {
    OpenMain();
    const std::uint32_t before = Balance();
    ShowResult(Ending::short_of_finish);
    FinishCountUp();
    const long long coins = result()->ResultCoins();
    // This ending does not offer the button, so the handler is called directly. It must still pay
    // the coins, but neither unlock nor select level 1.
    result()->ButtonNextLevel();
    RunFor(3);
    EXPECT_EQ(levels()->CurrentSelectedLevelIndex(), 0);
    EXPECT_FALSE(levels()->IsLevelUnlocked(1));
    EXPECT_EQ(Balance(), before + coins);
}

TEST_F(ResultChoreographyTest, AVideoThatNeverStartsLeavesTheWayOutOpen) {
    OpenMain();
    const std::uint32_t before = Balance();
    ShowResult(Ending::short_of_finish);
    // The video is pressed as soon as it is offered, before get has slid in; then the binding
    // turns out to be gone.
    ASSERT_TRUE(RunUntilGame([] { return support::UiHarness::Tappable(kVideo); }, 10));
    // Confirms that the press comes early enough: the video is offered while get is still on its
    // way in.
    ASSERT_FALSE(support::UiHarness::Tappable(kGet));
    engine::Destroy(&game::LVPluginsBinding::Instance()->gameObject());
    RunFrames(1);
    ASSERT_TRUE(ui.Tap(kVideo));
    RunFor(2.5);
    // The failed press must not hold up the rest of the page: get still arrives, and it pays the
    // plain coins below.
    EXPECT_TRUE(support::UiHarness::Tappable(kGet));
    const long long coins = result()->ResultCoins();
    ASSERT_TRUE(ui.Tap(kGet));
    RunFor(3);
    EXPECT_EQ(Balance(), before + coins);
}

TEST_F(ResultChoreographyTest, ASecondVideoPressWhileTheFirstIsUnderWayIsIgnored) {
    OpenMain();
    ShowResult(Ending::short_of_finish);
    FinishCountUp();
    ASSERT_TRUE(ui.Tap(kVideo));
    game::LVPluginsBinding* binding = game::LVPluginsBinding::Instance();
    // Cleared by hand as a probe: a second request would set it again, so it stays none only if
    // the next press is ignored.
    binding->bonusType = game::BonusType::none;
    ui.Tap(kVideo);
    EXPECT_EQ(binding->bonusType, game::BonusType::none) << "no second request";
}

}  // namespace

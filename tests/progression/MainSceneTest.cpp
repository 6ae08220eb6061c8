/*
 * The tests load the real Main scene and check it through the board manager and simulated taps.
 * The first goes through the boards and expects an object named after each, with its body hidden.
 * The second follows a player from the play menu to the settings and back, while a log attached
 * after loading records which boards are shown and hidden. Taps go through the UI harness, which
 * refuses a control that cannot be pressed at that moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/runflow/GameManager.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/BoardLog.h"
#include "tests/support/UiHarness.h"

namespace {

using game::Board;

class MainSceneTest : public progression_test::ProgressionFixture {
protected:
    // The harness has no clock of its own. The function given here lets it run the fixture's
    // engine for the frames a tap needs.
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(MainSceneTest, HoldsEveryBoardHiddenUntilShownOnOneCanvas) {
    ASSERT_TRUE(LoadScene("Main"));
    game::BoardManager* manager = game::BoardManager::Instance();
    ASSERT_NE(manager, nullptr);
    const Board all[] = {Board::playMenu,         Board::gamePlay,           Board::resultPage,
                         Board::offlineEarnings,  Board::levelSelect,        Board::waitForPM,
                         Board::rateMe,           Board::carSelect,          Board::languages,
                         Board::liveOps_playMenu, Board::liveOps_resultPage, Board::settings,
                         Board::consent};
    for (Board board : all) {
        const std::string name = support::BoardLog::Name(board);
        game::BoardAnim* anim = manager->GetBoard(board);
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_EQ(anim->gameObject().name(), name);
        EXPECT_FALSE(ui.IsActive("Canvas/" + name + "/Body")) << name;
    }
    // The value for no board must give null, so callers can tell it from a real one.
    EXPECT_EQ(manager->GetBoard(Board::none), nullptr);
    EXPECT_NE(support::UiHarness::Find("Canvas-Dynamic"), nullptr);
}

TEST_F(MainSceneTest, APlayMenuButtonCanBeTappedOnceItsBoardHasSlidIn) {
    // A returning player: on the very first launch the play menu's controls slide out.
    game::GameManager::SetAttemptsCounter(1);
    ASSERT_TRUE(LoadScene("Main"));
    game::BoardManager* manager = game::BoardManager::Instance();
    support::BoardLog log;
    log.Attach(*manager);
    manager->ShowBoard(Board::playMenu);
    EXPECT_FALSE(ui.Tap("Canvas/playMenu/Controls/Start")) << "still sliding in";
    RunFor(3);
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Body/Title"), "AIRTIME")
        << "without the framework a label keeps the text the scene gave it";
    EXPECT_FALSE(ui.Tap("Canvas/playMenu/Controls/UpgradeOfflineEarning"))
        << "no coins: the upgrade is grayed";
    EXPECT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
    RunFor(3);
    // The log below records "hide playMenu" when the settings open, yet the menu's body stays
    // active beneath them.
    EXPECT_TRUE(ui.IsActive("Canvas/playMenu/Body")) << "settings is an overlay";
    EXPECT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
    EXPECT_FALSE(ui.Tap("Canvas/resultPage/Videos/VideoMultiplier"));
    // The run flow shows the play menu as the scene starts.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"hide playMenu", "show playMenu", "hide playMenu",
                                        "show playMenu", "hide playMenu", "show settings",
                                        "hide settings", "show playMenu"}));
}

}  // namespace

/*
 * Taps the settings button in the real main scene and checks, from a log of boards shown and
 * hidden, that a repeated request changes nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/runflow/GameStateChanger.h"
#include "platform/engine/GameObject.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/BoardLog.h"

namespace {

class GameStateChangerTest : public run_test::RunFixture {};

TEST_F(GameStateChangerTest, APlainButtonShowsItsBoardOnlyWhenItIsNotCurrent) {
    OpenMain();
    support::BoardLog log;
    // Attached after OpenMain, so boards shown while loading stay out of the log.
    log.Attach(*game::BoardManager::Instance());
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
    EXPECT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(game::Board::settings));
    auto* changer = support::UiHarness::Find("Canvas/playMenu/Controls/Settings")
                        ->GetComponent<game::GameStateChanger>();
    ASSERT_NE(changer, nullptr);
    // Called directly because the tap has already hidden the play menu that holds the button.
    changer->ChangeState();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"hide playMenu", "show settings"}))
        << "the second call finds its board current";
}

}  // namespace

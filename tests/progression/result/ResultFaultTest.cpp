/*
 * Kills the game at write points of its settings store and checks, after a restart, that values
 * which belong together were stored together. Each test hands AtEveryWritePoint three steps: one
 * builds a fresh game, one performs the act under test, and one restarts and reads what was kept.
 * In the last step a state from before the act is accepted only when the game died.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/FaultyDisk.h"

namespace {

using game::ResultScreenManager;

class ResultFaultTest : public run_test::RunFixture {
protected:
    // A fresh game on the result page of a run with these totals.
    ResultScreenManager* Prepare(int bestScore, int distance, long long reward) {
        Restart();
        engine::Settings().DeleteAll();
        engine::Settings().SetString("coinsValueString", "500");
        // The settings are written before OpenMain, so the scene opens on them instead of on
        // defaults.
        engine::Settings().SetInt("bestScore", bestScore);
        game::GameManager::appStart = true;
        OpenMain();
        ResultScreenManager* result = ResultScreenManager::Instance();
        result->totalDistance = distance;
        result->totalReward = reward;
        return result;
    }

    static void ShowResultPage() {
        game::BoardManager::Instance()->ShowBoard(game::Board::resultPage);
    }
};

// A new best score is stored with its marker, or not at all.
TEST_F(ResultFaultTest, AKillAtAnyWritePointKeepsTheBestScoreWithItsMarker) {
    const int died = testing_support::AtEveryWritePoint(
        [&] { Prepare(250, 400, 0); }, [] { ShowResultPage(); },
        [&](bool died) {
            Restart();
            engine::SettingsStore& stored = engine::Settings();
            const bool best = stored.GetInt("bestScore") == 400;
            EXPECT_EQ(stored.HasKey("HiscoreMarkerPosX"), best);
            EXPECT_EQ(stored.HasKey("HiscoreMarkerPosZ"), best);
            EXPECT_EQ(stored.HasKey("HiscoreMarkerRampFlag"), best);
            // After a kill either outcome passes as long as the markers agree with the score;
            // without a kill the new best must be there.
            EXPECT_TRUE(died || best);
        });
    // Guards against an empty pass in which no kill took place.
    EXPECT_GE(died, 1);
}

// On a finished level the next-level button grants the coins and makes the next level current
// as one act.
TEST_F(ResultFaultTest, AKillAtAnyWritePointOfNextLevelKeepsTheCoinsWithTheLevel) {
    long long granted = 0;
    int nextLevel = 0;
    ResultScreenManager* result = nullptr;
    const int died = testing_support::AtEveryWritePoint(
        [&] {
            // A distance of 10 against a best of 100000 sets no new best, so the markers stay out
            // of this test.
            result = Prepare(100000, 10, 300);
            ASSERT_TRUE(result->finish) << "the level has a finish zone";
            result->finish->done = true;
            ShowResultPage();
            RunFrames(1);
            granted = result->ResultCoins();
            const auto& levels = game::LevelSelectController::Instance()->levelParameters;
            ASSERT_GE(levels.size(), 2u);
            nextLevel = levels[1].prefsID;
        },
        [&] {
            result->ButtonNextLevel();
            RunFrames(3);
        },
        [&](bool died) {
            Restart();
            engine::SettingsStore& stored = engine::Settings();
            // At the fresh multiplier of 0.1, 300 points bring 330 coins, so the stored balance is
            // 830 or still 500.
            const bool paid = stored.GetString("coinsValueString") == std::to_string(500 + granted);
            EXPECT_TRUE(paid || stored.GetString("coinsValueString") == "500");
            EXPECT_EQ(stored.GetInt("currentSelectedLevelPrefsID", 11) == nextLevel, paid);
            EXPECT_TRUE(died || paid);
        });
    EXPECT_GE(died, 1);
}

}  // namespace

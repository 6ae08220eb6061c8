/*
 * Plays whole runs in the main scene through the on-screen controls and checks what they leave
 * behind: the board, the car, the flag, the loaded scene and the attempts counter. A test opens
 * the scene first, then taps or drives, and lets time pass after a reload before it fetches the
 * new car.
 */
#include <gtest/gtest.h>

#include "gameplay/display/FlagMarker.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/levels/SceneLoader.h"
#include "platform/physics/Rigidbody.h"
#include "progression/boards/BoardManager.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using game::Board;
using game::BoardManager;
using game::GameManager;

class RunScenarioTest : public run_test::RunFixture {};

TEST_F(RunScenarioTest, AStartTapDrivesTheCarOverTheJumpToTheResultBoard) {
    OpenMain();
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::playMenu));
    DriveOneRun();
    game::RearWheelDrive* car = Car();
    EXPECT_TRUE(car->afterJump);
    EXPECT_GT(car->currentDistanceFloat, 20);
    // The car must be down to the minimum speed by the time the result board is up.
    EXPECT_LE(car->rigid()->velocity().magnitude(), game::RearWheelDrive::minVelocityMagnitude);
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::resultPage));
    game::FlagMarker* flag = game::FlagMarker::Instance();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->planted);
    const engine::Vector3 flagAt = flag->transform().position();
    const engine::Vector3 carAt = car->transform().position();
    // The flag stands 3.5 units further along x than the stopped car, at the same z: a car at x 2
    // has its flag at 5.5.
    EXPECT_NEAR(flagAt.x, carAt.x + 3.5f, 0.05f);
    EXPECT_NEAR(flagAt.z, carAt.z, 0.05f);
    EXPECT_EQ(GameManager::AttemptsCounter(), 2) << "one run on top of the returning player's one";
}

TEST_F(RunScenarioTest, LeavingTheResultBoardReloadsMainOntoThePlayMenu) {
    OpenMain();
    DriveOneRun();
    // The handle turns false once the reload has destroyed the car; a raw pointer would dangle and
    // could not be tested.
    engine::Handle<game::RearWheelDrive> oldCar = Car();
    game::ResultScreenManager* result = game::ResultScreenManager::Instance();
    ASSERT_TRUE(RunUntilGame([result] { return !result->CountUpRunning(); }, 10));
    RunFor(1);
    // A run that reached the finish leaves by the next-level button, any other by get.
    const char* exit = result->finishedLevel && result->firstTimeLevelUnlocked
                           ? "Canvas/resultPage/Controls/NextLevel"
                           : "Canvas/resultPage/Controls/Get";
    ASSERT_TRUE(ui.Tap(exit));
    RunFor(3);
    EXPECT_FALSE(oldCar) << "the reload replaced the car";
    ASSERT_NE(Car(), nullptr);
    EXPECT_FALSE(GameManager::inGameplay);
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::playMenu));
    EXPECT_NEAR(Car()->transform().position().z, 0, 0.5f) << "back on the start platform";
    EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(),
              game::LevelSelectController::Instance()->CurrentSelectedLevel().sceneName);
    DriveOneRun();
    // The counter goes from 2 to 3, so the reloaded scene can be played and the count outlives the
    // reload.
    EXPECT_EQ(GameManager::AttemptsCounter(), 3);
}

TEST_F(RunScenarioTest, RestartLevelDuringARunReloadsWithoutAResultBoard) {
    OpenMain();
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ui.HoldPointer(true);
    RunFor(2);
    ui.HoldPointer(false);
    GameManager::Instance()->RestartLevel();
    // No time passes between the call and these two checks, so RestartLevel itself must end the
    // run, without waiting for the new scene.
    EXPECT_FALSE(GameManager::inGameplay);
    EXPECT_FALSE(BoardManager::Instance()->CurrentBoardIs(Board::resultPage));
    RunFor(3);
    ASSERT_NE(Car(), nullptr);
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::playMenu));
    EXPECT_NEAR(Car()->transform().position().z, 0, 0.5f);
}

}  // namespace

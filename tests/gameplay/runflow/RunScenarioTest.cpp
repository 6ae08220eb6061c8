#include <gtest/gtest.h>

#include "gameplay/display/FlagMarker.h"
#include "platform/physics/Rigidbody.h"
#include "progression/boards/BoardManager.h"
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
    EXPECT_LE(car->rigid()->velocity().magnitude(), game::RearWheelDrive::minVelocityMagnitude);
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::resultPage));
    game::FlagMarker* flag = game::FlagMarker::Instance();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->planted);
    const engine::Vector3 flagAt = flag->transform().position();
    const engine::Vector3 carAt = car->transform().position();
    EXPECT_NEAR(flagAt.x, carAt.x + 3.5f, 0.05f);
    EXPECT_NEAR(flagAt.z, carAt.z, 0.05f);
    EXPECT_EQ(GameManager::AttemptsCounter(), 2) << "one run on top of the returning player's one";
}

}  // namespace

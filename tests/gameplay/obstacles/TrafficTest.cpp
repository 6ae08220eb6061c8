/*
 * Follows one traffic car from parked, through its drive along +x after the run starts, to a final
 * stop at the lane's end marker or at the player's car. Both cases share one parameterized test
 * and differ in whether the player's car is put in the lane and in what the traffic car says it
 * hit.
 */
#include <string>

#include <gtest/gtest.h>

#include "gameplay/obstacles/TrafficCar.h"
#include "gameplay/obstacles/TrafficCollisionTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "tests/gameplay/obstacles/FurnishedLevelFixture.h"

namespace obstacle_test {
namespace {

using engine::Vector3;

// What stands in the lane: nothing (the car drives to the lane's end marker) or the player's
// car, parked across it.
struct Lane {
    const char* name;
    bool playerInTheWay;
};

class TrafficTest : public FurnishedLevelFixture, public testing::WithParamInterface<Lane> {};

TEST_P(TrafficTest, DrivesFromTheRunsStartUntilItRunsIntoSomethingAndThenStaysStopped) {
    OpenLevel(12);
    auto* traffic = Named<game::TrafficCar>("Traffic0");
    auto* laneEnd = Named<game::TrafficCollisionTrigger>("TrafficLaneEnd");
    ASSERT_NE(traffic, nullptr);
    ASSERT_NE(laneEnd, nullptr);
    // The baseline for standing still and for setting off; its z also gives the lane in which the
    // player's car is parked.
    const Vector3 parked = traffic->transform().position();
    RunFor(2);
    EXPECT_FALSE(traffic->isActive);
    EXPECT_NEAR(traffic->transform().position().x, parked.x, 0.05f) << "drove before the run";

    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    EXPECT_TRUE(traffic->isActive);
    RunFor(2);
    EXPECT_GT(traffic->transform().position().x, parked.x + 1) << "did not set off";
    if (GetParam().playerInTheWay) {
        // Measured from where the traffic car is now, so the obstacle lies ahead of it however far
        // it has driven.
        const float x = traffic->transform().position().x + 12;
        Car()->rigid()->SetPosition({x, GroundY(x, parked.z) + 0.6f, parked.z});
        Car()->rigid()->SetVelocity(Vector3::zero());
    }
    ASSERT_TRUE(RunUntilGame([&] { return !traffic->isActive; }, 60))
        << "still driving at x " << traffic->transform().position().x;
    EXPECT_TRUE(traffic->collisionDetected);
    if (GetParam().playerInTheWay) {
        EXPECT_EQ(traffic->playerCar.get(), Car());
        EXPECT_FALSE(traffic->collisionTrigger);
    } else {
        EXPECT_EQ(traffic->collisionTrigger.get(), laneEnd);
        // With the marker at x = 100, a stop between 95.8 and 97.8 passes: the car halts on
        // reaching the marker, not after driving through it.
        EXPECT_NEAR(traffic->transform().position().x, laneEnd->transform().position().x - 3.2f,
                    1.0f);
    }
    // No constraints left means that the body can move and turn on all axes.
    EXPECT_EQ(traffic->rigid->constraints(), 0);

    // Knocked loose, it is never pushed along its lane again.
    const float stoppedX = traffic->transform().position().x;
    RunFor(4);
    EXPECT_FALSE(traffic->isActive);
    // Leaves room for a short slide after the impact.
    EXPECT_LT(traffic->transform().position().x, stoppedX + 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Lanes, TrafficTest,
                         testing::Values(Lane{"ToItsEnd", false}, Lane{"IntoThePlayersCar", true}),
                         [](const testing::TestParamInfo<Lane>& info) {
                             // The name becomes part of the test's name, so it may hold letters,
                             // digits and underscores but no blanks.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace obstacle_test

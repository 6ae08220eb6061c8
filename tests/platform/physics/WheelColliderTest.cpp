/*
 * Puts a four-wheeled car on a flat ground and checks suspension, drive, brakes, slip, steering
 * and repeatability through what each wheel and the body report. Most tests start from a car that
 * has already come to rest on its springs, then set torque, steering or velocity, advance the
 * physics by a number of steps and read the result. The inputs stay in force until they are
 * changed, so one assignment covers all the steps after it. The expected times take a step as 0.02
 * s. Wheels 0 and 1 are the steered pair, 2 and 3 the driven pair.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;
using physics::WheelCollider;
using physics::WheelHit;

class WheelColliderTest : public PhysicsFixture {
protected:
    // Waits 3 s for the springs to come to rest, so that later readings show only the test's own
    // input. The car starts at z = -400 and faces +z, which leaves it a long run of ground ahead.
    Car SettledCar() {
        MeshGround(500);
        Car car = MakeCar({0, 0.6f, -400});
        Steps(150);
        return car;
    }
    // Signed: it turns negative when the car rolls backwards, which the braking test relies on.
    float ForwardSpeed(const Car& car) {
        return Vector3::Dot(car.body->velocity(), car.root->transform().forward());
    }
};

TEST_F(WheelColliderTest, CarSettlesAtTheTargetCompressionCarryingItsWeight) {
    Car car = SettledCar();
    float load = 0;
    for (WheelCollider* wheel : car.wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        // A quarter of the 1000 kg car.
        EXPECT_NEAR(wheel->sprungMass(), 250, 0.5f);
        Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        // How far the wheel's centre hangs below its mount. With 0.3 m of suspension, a wheel at
        // half compression hangs 0.15 m down, which leaves 0.15 m compressed.
        const float travel = wheel->transform().position().y - position.y;
        EXPECT_NEAR(0.3f - travel, 0.5f * 0.3f, 0.01f) << wheel->gameObject().name();
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.y, 0, 1e-3f);
        load += hit.force;
    }
    // The four contact forces together must hold up 9810 N, to within 1%.
    EXPECT_NEAR(load, 1000 * 9.81f, 1000 * 9.81f * 0.01f);
    EXPECT_LT(car.body->velocity().magnitude(), 0.01f);
}

TEST_F(WheelColliderTest, MotorTorqueOnTheRearWheelsAccelerates) {
    Car car = SettledCar();
    car.wheels[2]->motorTorque = 500;
    car.wheels[3]->motorTorque = 500;
    Steps(10);
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    // Driving slip is negative; a wheel locked by its brake reports about +1 in the slip test
    // below.
    EXPECT_LT(hit.forwardSlip, 0);
    // Completes 150 steps, the 3 s that the upper speed limit of 2.86 * 3 = 8.58 m/s counts on.
    Steps(140);
    // Two wheels push 500 / 0.35 N each: at most 2.86 m/s², less what spins the wheels up.
    EXPECT_GT(ForwardSpeed(car), 7.0f);
    EXPECT_LT(ForwardSpeed(car), 2.86f * 3);
    // On a 0.35 m radius, 8 m/s without slip is about 22.9 rad/s, or 218 rpm.
    EXPECT_GT(car.wheels[2]->rpm(), 200);
    // Equal torque left and right must not pull the car off its line.
    EXPECT_NEAR(car.root->transform().position().x, 0, 0.01f);
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheCarWithoutRollingItBack) {
    Car car = SettledCar();
    car.body->SetVelocity({0, 0, 10});
    Steps(50);
    // Spinning the wheels up to the road speed costs about 0.4 m/s.
    EXPECT_NEAR(ForwardSpeed(car), 9.6f, 0.2f);
    for (WheelCollider* wheel : car.wheels) {
        wheel->brakeTorque = 1500;
    }
    // Starts above any speed the car reaches, so the first step replaces it.
    float lowest = 100;
    // Sampled after each step, since a short roll backwards would not show in the final speed.
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        lowest = std::min(lowest, ForwardSpeed(car));
    }
    EXPECT_LT(std::fabs(ForwardSpeed(car)), 0.05f);
    // The body rocks on its springs as it stops, but it never rolls back.
    EXPECT_GT(lowest, -0.1f);
    for (WheelCollider* wheel : car.wheels) {
        EXPECT_NEAR(wheel->rpm(), 0, 1);
    }
}

TEST_F(WheelColliderTest, SlipSeparatesRollingFromSkiddingAndSliding) {
    struct Case {
        const char* label;
        Vector3 velocity;
        float brake;
        bool skids;
    } cases[] = {
        {"rolling freely at 20 m/s", {0, 0, 20}, 0, false},
        {"locked wheels at 20 m/s", {0, 0, 20}, 1e6f, true},
        {"sliding sideways", {6, 0, 10}, 0, true},
    };
    for (const Case& c : cases) {
        Car car = SettledCar();
        for (WheelCollider* wheel : car.wheels) {
            wheel->brakeTorque = c.brake;
        }
        car.body->SetVelocity(c.velocity);
        // Free-rolling wheels first spin up to the road speed.
        Steps(c.skids ? 2 : 25);
        for (WheelCollider* wheel : car.wheels) {
            const float slip = SummedSlip(*wheel);
            if (c.skids) {
                EXPECT_GT(slip, 0.76f) << c.label << " " << wheel->gameObject().name();
            } else {
                EXPECT_LT(slip, 0.1f) << c.label << " " << wheel->gameObject().name();
            }
        }
        WheelHit hit;
        ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
        if (c.brake > 0) {
            EXPECT_NEAR(hit.forwardSlip, 1.0f, 0.05f) << c.label;
        }
        // Each case builds its own ground and car, so the old pair has to go before the next one
        // starts.
        engine::Destroy(car.root);
        engine::Destroy(engine::GameObject::Find("Ground"));
        RunFrames(1);
    }
}

TEST_F(WheelColliderTest, WheelsAloneCatchAHardLanding) {
    MeshGround(100);
    Car car = MakeCar({0, 8, 0});
    // The body's own box only reports overlaps: the wheels must carry the car.
    car.root->transform().Find("Shell")->gameObject().GetComponent<physics::Collider>()->SetTrigger(
        true);
    // The lowest height is tracked over the whole landing, because a car that dipped through the
    // ground and came back would still pass the check at the end.
    float lowest = 100;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        lowest = std::min(lowest, car.root->transform().position().y);
    }
    EXPECT_GT(lowest, 0.0f);
    // The 0.5 m is 0.15 m of suspension travel plus the 0.35 m wheel radius.
    EXPECT_NEAR(car.root->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(car.wheels[0]->isGrounded());
}

TEST_F(WheelColliderTest, SteeringTurnsTheCar) {
    Car car = SettledCar();
    car.body->SetVelocity({0, 0, 10});
    car.wheels[0]->steerAngle = 15;
    car.wheels[1]->steerAngle = 15;
    Steps(50);
    EXPECT_GT(car.root->transform().position().x, 0.5f);
    EXPECT_GT(car.root->transform().forward().x, 0.1f);
    Vector3 position;
    engine::Quaternion rotation;
    car.wheels[0]->GetWorldPose(position, rotation);
    // The wheel's spin turns about this axis and leaves it unchanged, so only steering shows.
    // Measured against the car's own forward, the car's heading drops out too: at 15 degrees the
    // product is -sin(15°), about -0.26.
    const Vector3 axle = rotation * Vector3::right();
    EXPECT_NEAR(Vector3::Dot(axle, car.root->transform().forward()),
                -std::sin(15 * engine::Mathf::Deg2Rad), 0.02f);
}

// Same scene, same inputs: the same trajectory to the last bit, run after run.
TEST_F(WheelColliderTest, IdenticalRunsGiveIdenticalTrajectories) {
    auto run = [this] {
        MeshGround(500);
        // A stack of loose boxes 10 m ahead of the car adds many contacts, whose order of solving
        // could differ between runs.
        for (int i = 0; i < 10; ++i) {
            Box("Debris", {static_cast<float>(i % 3) - 1, 0.5f + static_cast<float>(i), 10},
                {0.5f, 0.5f, 0.5f}, 5);
        }
        Car car = MakeCar({0, 0.6f, 0});
        std::vector<float> trace;
        for (int step = 0; step < 400; ++step) {
            // The car settles for 51 steps before it gets torque, and drives straight until step
            // 200.
            const float torque = step > 50 ? 400.0f : 0.0f;
            car.wheels[2]->motorTorque = torque;
            car.wheels[3]->motorTorque = torque;
            car.wheels[0]->steerAngle = step > 200 ? 5.0f : 0.0f;
            Steps(1);
            const Vector3 p = car.root->transform().position();
            trace.insert(trace.end(), {p.x, p.y, p.z});
        }
        // Looked up by tag, so the number and order of the objects found take part in the
        // comparison too.
        for (engine::GameObject* debris : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
            const Vector3 p = debris->transform().position();
            trace.insert(trace.end(), {p.x, p.y, p.z});
        }
        return trace;
    };
    const std::vector<float> first = run();
    Restart();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, not values: 0.0 and -0.0 would count as different here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Three floats are stored per step, so index 1199 is z after the last step.
    EXPECT_GT(first[3 * 399 + 2], 5.0f);  // the car did drive off
}

}  // namespace
}  // namespace physics_test

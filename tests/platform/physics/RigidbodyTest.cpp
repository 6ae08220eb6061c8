/*
 * Checks how bodies move under gravity, forces, impacts and explosions, and how sleeping,
 * kinematic and teleported bodies behave. Each test builds a small scene, advances it by a known
 * number of 0.02 s steps and compares the result with a value worked out by hand, so 50 steps
 * stand for one second throughout. Tests that loop over cases destroy their objects and run a
 * frame before the next round, because the rounds reuse the same places in one world.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using physics::ForceMode;
using physics::Rigidbody;
using physics::RigidbodyConstraints;

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, BoxComesToRestOnTheGroundAndSleeps) {
    // The ground is 1 m thick and centred at -0.5, which puts its top at y = 0 and the resting
    // box's centre at 0.5.
    Box("Ground", {0, -0.5f, 0}, {50, 1, 50}, 0);
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1, 1}, 1);
    Steps(250);
    const Vector3 position = box->transform().position();
    EXPECT_NEAR(position.y, 0.5f, 0.02f);
    EXPECT_NEAR(position.x, 0, 1e-3f);
    EXPECT_NEAR(position.z, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(box->transform().rotation(), Quaternion::identity()), 0, 0.5f);
    EXPECT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(RigidbodyTest, DroppedSphereFallsFreelyUnderEachLevelsGravity) {
    for (float g : {-9.81f, -5.0f, -15.0f}) {
        physics::Physics::SetGravity({0, g, 0});
        GameObject* ball = Sphere("Ball", {0, 1000, 0}, 0.5f, 2);
        auto* body = ball->GetComponent<Rigidbody>();
        Steps(150);
        const float t = 3.0f;
        // Stepping only approximates the closed form: summing 150 steps of constant acceleration
        // differs from g * t * t / 2 by one part in 150, about 0.7 percent, so 1 percent is
        // allowed. Velocity has no such error and gets a much tighter bound.
        EXPECT_NEAR(1000 - ball->transform().position().y, -0.5f * g * t * t,
                    -0.5f * g * t * t * 0.01f)
            << "gravity " << g;
        EXPECT_NEAR(body->velocity().y, g * t, std::fabs(g * t) * 1e-4f) << "gravity " << g;
        engine::Destroy(ball);
        // The frame after Destroy lets the engine finish the removal before the next ball is
        // created in the same spot.
        RunFrames(1);
    }
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        // The modes differ in whether mass and step time count. With 10 on 2 kg over 0.02 s: Force
        // gives 10 / 2 * 0.02 = 0.1, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 = 5 and
        // VelocityChange the full 10.
        ForceMode mode;
        float expected;  // m/s after one step, for 10 N-ish along x on 2 kg
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        GameObject* object = Box("Probe", {0, 0, 0}, {1, 1, 1}, 2);
        auto* body = object->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body->velocity().y, 0, 1e-6f);
        engine::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(RigidbodyTest, FrozenAxesHoldUnderAnOffCentreSideImpact) {
    for (int constraints : {0, 98, 106, 112}) {
        GameObject* target = Box("Target", {0, 0, 0}, {1, 1, 1}, 1);
        auto* body = target->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(constraints);
        // The shot starts 0.3 m off the target's centre in both y and z and drifts further out as
        // it flies, so the hit pushes and twists the target at once.
        GameObject* shot = Sphere("Shot", {-3, 0.3f, 0.3f}, 0.25f, 5);
        auto* shotBody = shot->GetComponent<Rigidbody>();
        shotBody->SetUseGravity(false);
        shotBody->SetVelocity({20, 2, 1});
        Steps(40);
        const Vector3 p = target->transform().position();
        const Quaternion r = target->transform().rotation();
        auto frozen = [&](int flag) { return (constraints & flag) != 0; };
        if (frozen(RigidbodyConstraints::FreezePositionX)) {
            // No tolerance: a frozen axis must not move at all, since even tiny corrections would
            // add up over many steps.
            EXPECT_EQ(p.x, 0.0f) << constraints;
        } else {
            EXPECT_GT(p.x, 0.5f) << constraints;
        }
        if (frozen(RigidbodyConstraints::FreezePositionZ)) {
            EXPECT_EQ(p.z, 0.0f) << constraints;
        }
        // FreezeRotation combines several axis flags, so the whole mask is compared. A plain
        // non-zero test would also accept 98, which leaves pitch free.
        if ((constraints & RigidbodyConstraints::FreezeRotation) ==
            RigidbodyConstraints::FreezeRotation) {
            EXPECT_LT(Quaternion::Angle(r, Quaternion::identity()), 1e-3f) << constraints;
        }
        if (frozen(RigidbodyConstraints::FreezeRotationY) &&
            frozen(RigidbodyConstraints::FreezeRotationZ)) {
            // Only pitch about x is left, so the right axis cannot move.
            const Vector3 right = target->transform().right();
            EXPECT_NEAR(right.x, 1.0f, 1e-4f) << constraints;
        }
        // The control case: the same hit does turn an unconstrained target, so the checks above
        // cannot pass merely because the shot missed or struck dead centre.
        if (constraints == 0) {
            EXPECT_GT(Quaternion::Angle(r, Quaternion::identity()), 1.0f);
        }
        engine::Destroy(target);
        engine::Destroy(shot);
        RunFrames(1);
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFallOff) {
    physics::Physics::SetGravity({0, 0, 0});
    Rigidbody* near = Box("Near", {2, 0, 0}, {0.5f, 0.5f, 0.5f}, 1)->GetComponent<Rigidbody>();
    Rigidbody* mid = Box("Mid", {0, 0, -4}, {0.5f, 0.5f, 0.5f}, 1)->GetComponent<Rigidbody>();
    Rigidbody* far = Box("Far", {0, 8, 0}, {0.5f, 0.5f, 0.5f}, 1)->GetComponent<Rigidbody>();
    for (Rigidbody* body : {near, mid, far}) {
        body->AddExplosionForce(30, Vector3::zero(), 6, 0, ForceMode::Impulse);
    }
    // The bodies weigh 1 kg, so the impulse equals the change in speed, and it shows without a
    // step. At 2 m of a 6 m radius two thirds remain, 20 m/s; at 4 m one third, 10 m/s; at 8 m the
    // body is out of range and its velocity stays exactly zero.
    EXPECT_NEAR(near->velocity().x, 30 * (1 - 2.0f / 6), 1e-3f);
    EXPECT_NEAR(mid->velocity().z, -30 * (1 - 4.0f / 6), 1e-3f);
    EXPECT_EQ(far->velocity(), Vector3::zero());

    // The upwards modifier lowers the centre for the direction: sideways bodies also rise.
    near->SetVelocity(Vector3::zero());
    // Radius 0 means no limit and no fall-off here, so the full 30 applies. Lowering the centre by
    // 2 m makes the direction from (0, -2, 0) to (2, 0, 0) a 45 degree rise, about 21 m/s along
    // both x and y.
    near->AddExplosionForce(30, Vector3::zero(), 0, 2, ForceMode::Impulse);
    EXPECT_GT(near->velocity().y, 10);
    EXPECT_GT(near->velocity().x, 10);
}

// A car's body panels turn into triggers on the ramp and solid again at the take-off; the car
// must handle the same either way.
TEST_F(RigidbodyTest, ACollidersShareOfTheMassStaysWhenItBecomesATrigger) {
    physics::Physics::SetGravity({0, 0, 0});
    GameObject* root = GameObject::Create("Root");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(1000);
    GameObject* cabin = GameObject::Create("Cabin", &root->transform());
    cabin->transform().SetLocalPosition({0, 0.5f, 0});
    auto* cabinBox = cabin->AddComponent<physics::BoxCollider>();
    cabinBox->SetSize({2, 1, 2});
    GameObject* nose = GameObject::Create("Nose", &root->transform());
    nose->transform().SetLocalPosition({0, 0.25f, 2});
    auto* noseBox = nose->AddComponent<physics::BoxCollider>();
    noseBox->SetSize({2, 0.5f, 2});
    Steps(1);
    const Vector3 center = body->centerOfMass();
    const Vector3 inertia = body->inertiaTensor();
    // Shows that the nose really counts: shared out by volume, 4 m³ at z = 0 and 2 m³ at z = 2 put
    // the centre at about 0.67.
    EXPECT_GT(center.z, 0.5f);

    // First both boxes become triggers, leaving the body without a solid collider, then both turn
    // solid again. The comparison is exact, so neither change may shift the mass properties even
    // by rounding.
    for (bool trigger : {true, false}) {
        noseBox->SetTrigger(trigger);
        cabinBox->SetTrigger(trigger);
        Steps(1);
        EXPECT_EQ(body->centerOfMass(), center) << trigger;
        EXPECT_EQ(body->inertiaTensor(), inertia) << trigger;
    }
}

// A wall of kinematic bricks costs nothing while it stands, and still reacts at once.
TEST_F(RigidbodyTest, AStillKinematicBodySleepsAndWakesWhenMovedOrFreed) {
    GameObject* brick = Box("Brick", {0, 5, 0}, {1, 1, 1}, 10);
    auto* body = brick->GetComponent<Rigidbody>();
    body->SetKinematic(true);
    Steps(150);
    EXPECT_TRUE(body->IsSleeping());

    brick->transform().SetPosition({2, 5, 0});
    Steps(1);
    // Moving the transform alone must wake the body, and the step must carry the new place over to
    // it.
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(body->position(), Vector3(2, 5, 0));

    Steps(150);
    ASSERT_TRUE(body->IsSleeping());
    // The body is asleep when freed. If clearing the kinematic flag did not wake it, it would hang
    // in the air; awake, it falls about 1.2 m in the half second that follows, from 5 to about
    // 3.8.
    body->SetKinematic(false);
    Steps(25);
    EXPECT_LT(brick->transform().position().y, 4);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsMovingParent) {
    GameObject* carrier = GameObject::Create("Carrier");
    GameObject* rider = Box("Rider", {0, 0, 0}, {1, 1, 1}, 1);
    rider->transform().SetParent(&carrier->transform());
    rider->transform().SetLocalPosition({0, 1, 0});
    auto* body = rider->GetComponent<Rigidbody>();
    body->SetKinematic(true);
    for (int i = 1; i <= 10; ++i) {
        // Only the parent is moved; the rider's world position changes through the hierarchy. At
        // 0.1 m per 0.02 s step the body must report 0.1 / 0.02 = 5 m/s, although nobody sets its
        // velocity.
        carrier->transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(body->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-2f);
}

TEST_F(RigidbodyTest, MovingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
    auto* body = Box("Box", {0, 0, 0}, {1, 1, 1}, 1)->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    Steps(5);
    body->SetPosition({0, 10, 0});
    // A position set on the body reads back at once, whereas the one set on the transform below is
    // checked after a step.
    EXPECT_EQ(body->position(), Vector3(0, 10, 0));
    body->transform().SetPosition({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(body->position().y, 20, 1e-5f);
    // Both moves put x back to 0, so the single step at 1 m/s leaves 0.02. The jump in y must not
    // be taken for motion.
    EXPECT_NEAR(body->position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyReleasedFallsWithTheVelocityGivenIt) {
    auto* body = Box("Part", {0, 10, 0}, {1, 1, 1}, 1)->GetComponent<Rigidbody>();
    body->SetKinematic(true);
    Steps(10);
    EXPECT_EQ(body->position(), Vector3(0, 10, 0));
    body->SetKinematic(false);
    // The velocity is given after the release, when the body is dynamic again. One second later it
    // has gone 3 m along x and fallen about 4.9 m, to roughly 5.1.
    body->SetVelocity({3, 0, 0});
    Steps(50);
    EXPECT_NEAR(body->position().x, 3, 1e-3f);
    EXPECT_LT(body->position().y, 6);
    body->SetKinematic(true);
    const Vector3 held = body->position();
    Steps(10);
    // Made kinematic in mid-fall, the body must stop dead: its remaining velocity may not carry it
    // on.
    EXPECT_EQ(body->position(), held);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    auto* body = Box("Box", {0, 0, 0}, {1, 1, 1}, 1)->GetComponent<Rigidbody>();
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Steps(5);
    EXPECT_TRUE(body->IsSleeping());
    // Gravity is on, so an exact zero shows that a sleeping body is skipped and not just slow.
    EXPECT_EQ(body->position(), Vector3::zero());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Steps(5);
    EXPECT_LT(body->position().y, 0);
}

TEST_F(RigidbodyTest, RelativeConstantForceTurnsWithTheBody) {
    GameObject* object = Box("Pushed", {0, 0, 0}, {1, 1, 1}, 1);
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* body = object->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* push = object->AddComponent<physics::ConstantForce>();
    push->relativeForce = {0, 0, 10};
    push->force = {0, 5, 0};
    Steps(50);
    // Turned 90 degrees about y, the body's own +z points along world +x, so relativeForce speeds
    // it up there while force keeps to world y. One second of 10 N and 5 N on 1 kg gives 10 and 5
    // m/s.
    EXPECT_NEAR(body->velocity().x, 10, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 5, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 0, 1e-3f);
    push->SetEnabled(false);
    Steps(10);
    // A disabled component stops pushing but takes nothing back; still active, it would have
    // brought the speed to 12.
    EXPECT_NEAR(body->velocity().x, 10, 1e-3f);
}

}  // namespace
}  // namespace physics_test

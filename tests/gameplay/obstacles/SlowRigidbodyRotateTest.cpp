/*
 * Checks that a collision raises a body's angular drag from 0.5 to 5 until 1.5 seconds after the
 * last hit, and that the collision forwarder can be muted. Crates hang without gravity above a
 * floor and are dropped by setting position and velocity, while a listener notes the engine time
 * of their contacts. The end of the damping is one static value shared by all bodies, so a hit on
 * one crate prolongs the damping of another. Expected times are computed from the recorded hits,
 * not from the moment of the drop.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/TypeRegistration.h"
#include "gameplay/obstacles/RigidEventSender.h"
#include "gameplay/obstacles/SlowRigidbodyRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace obstacle_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::SlowRigidbodyRotate;

class SlowRigidbodyRotateTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* floor = GameObject::Create("Floor");
        // With a height of 1 and its centre at -0.5, the floor has its top at y = 0, so a unit
        // crate touches it when its own centre is at 0.5.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<physics::BoxCollider>()->SetSize({40, 1, 40});
    }

    // The pointers refer to components of the crate's game object and do not own them; hits holds
    // engine times in the order of the contacts.
    struct Crate {
        physics::Rigidbody* body;
        SlowRigidbodyRotate* slow;
        std::vector<double> hits;
    };

    // A crate that damps its spin after a hit, hanging `height` above the floor.
    Crate& MakeCrate(float x, float height) {
        GameObject* object = GameObject::Create("Crate");
        object->transform().SetPosition({x, height, 0});
        object->AddComponent<physics::BoxCollider>()->SetSize({1, 1, 1});
        auto* body = object->AddComponent<physics::Rigidbody>();
        body->SetAngularDrag(0.5f);
        body->SetUseGravity(false);
        auto* slow = object->AddComponent<SlowRigidbodyRotate>();
        // Held by pointer so that the Crate keeps its address when a second one makes the vector
        // grow; the listener below and the callers keep references to it.
        crates_.push_back(std::make_unique<Crate>(Crate{body, slow, {}}));
        Crate& crate = *crates_.back();
        connections_.push_back(
            slow->rigidEvents->OnCollisionEnterEvent.Connect([&crate](physics::Collider& hit) {
                // The forwarder can report the other collider of a contact too, so keeping just
                // the crate's own avoids counting one contact twice.
                if (&hit == crate.slow->collider) {
                    crate.hits.push_back(engine::Time::time());
                }
            }));
        return crate;
    }

    // Drops the crate onto the floor from half a metre and waits for the contact.
    void Drop(Crate& crate) {
        // Hits from earlier drops stay in the list, so the wait looks for growth and not for a
        // non-empty list.
        const std::size_t before = crate.hits.size();
        // The crate's underside starts 0.5 above the floor and falls at 5 units a second, so
        // contact comes after about 0.1 s, well within the 60 frames.
        crate.body->SetPosition({crate.body->position().x, 1.0f, 0});
        crate.body->SetVelocity({0, -5, 0});
        for (int i = 0; i < 60 && crate.hits.size() == before; ++i) {
            RunFrames(1);
        }
        ASSERT_GT(crate.hits.size(), before) << "no hit";
    }

    // Steps whole frames, so it may stop slightly past the given time, and returns at once if that
    // time has passed.
    void RunUntil(double time) {
        while (engine::Time::time() < time) {
            RunFrames(1);
        }
    }

    std::vector<std::unique_ptr<Crate>> crates_;
    // Declared after crates_ and therefore destroyed before them, since the listeners refer to the
    // crates.
    std::vector<engine::Event<physics::Collider&>::Connection> connections_;
};

TEST_F(SlowRigidbodyRotateTest, AHitDampsTheSpinUntilASecondAndAHalfAfterTheLastHitOfAnyBody) {
    Crate& first = MakeCrate(0, 3);
    Crate& second = MakeCrate(5, 3);
    RunFrames(2);
    ASSERT_NE(first.slow->rigidEvents, nullptr);
    EXPECT_EQ(first.body->angularDrag(), 0.5f);

    // With the first hit at 0, the second comes at about 1.1 and moves the end from 1.5 to about
    // 2.6; the other crate's hit at about 1.7 then moves it to about 3.2.
    Drop(first);
    RunFrames(1);
    EXPECT_TRUE(SlowRigidbodyRotate::IsRigidSlowed());
    EXPECT_EQ(first.body->angularDrag(), 5);

    // A second hit a second later keeps it damped until 1.5 s after that one.
    RunUntil(first.hits.back() + 0.7);
    // Lifted off the floor so that the next drop makes a new contact and not a continuation of the
    // old one.
    first.body->SetPosition({0, 3, 0});
    first.body->SetVelocity(Vector3::zero());
    RunUntil(first.hits.back() + 1.0);
    Drop(first);
    EXPECT_NEAR(SlowRigidbodyRotate::TimeToEndSlowingRotate(), first.hits.back() + 1.5, 1e-6);

    // Another body hit meanwhile only moves the shared end; its own spin is left alone.
    RunUntil(first.hits.back() + 0.5);
    Drop(second);
    RunFrames(1);
    EXPECT_EQ(second.body->angularDrag(), 0.5f);
    const double end = second.hits.back() + 1.5;
    EXPECT_NEAR(SlowRigidbodyRotate::TimeToEndSlowingRotate(), end, 1e-6);
    // The first crate's own last hit would have let it go about 0.6 s earlier, so a drag of 5 here
    // shows that the shared end holds it. The 0.05 margins allow for whole frames.
    RunUntil(end - 0.05);
    EXPECT_EQ(first.body->angularDrag(), 5);
    RunUntil(end + 0.05);
    EXPECT_EQ(first.body->angularDrag(), 0.5f);
    EXPECT_FALSE(SlowRigidbodyRotate::IsRigidSlowed());
}

TEST_F(SlowRigidbodyRotateTest, TheForwarderStaysQuietWhileItsSwitchIsOff) {
    Crate& crate = MakeCrate(0, 3);
    std::vector<physics::Collider*> ended;
    auto exits = crate.slow->rigidEvents->OnCollisionExitEvent.Connect(
        [&](physics::Collider& collider) { ended.push_back(&collider); });
    RunFrames(2);
    game::RigidEventSender::SetAllowSendEvents(false);
    // Resting on the floor, so the contact lasts until the crate is lifted.
    crate.body->SetUseGravity(true);
    // The same fall as in Drop, which cannot be used here: it waits for a reported hit, and none
    // is reported while the switch is off.
    crate.body->SetPosition({0, 1, 0});
    crate.body->SetVelocity({0, -5, 0});
    RunFor(0.5);
    EXPECT_TRUE(crate.hits.empty());
    EXPECT_FALSE(SlowRigidbodyRotate::IsRigidSlowed());
    EXPECT_EQ(crate.body->angularDrag(), 0.5f);

    // Switched on, an ended contact is relayed for both colliders, the other one first.
    game::RigidEventSender::SetAllowSendEvents(true);
    crate.body->SetPosition({0, 3, 0});
    RunFrames(2);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0], GameObject::Find("Floor")->GetComponent<physics::Collider>());
    EXPECT_EQ(ended[1], crate.slow->collider);
}

}  // namespace
}  // namespace obstacle_test

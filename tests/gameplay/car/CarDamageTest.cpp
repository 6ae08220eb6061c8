/*
 * Feeds made-up contact velocities to the default car's damage and checks the dents, wheels, parts
 * and body colliders that follow. Damage adds up per zone and shows as a blend shape weight of a
 * hundred times its value, and the same sum decides when wheels and parts come off. Contacts count
 * only once the damage is armed, so the crash tests call FlyUntilArmed first. Crashes meant to
 * count separately are 0.4 seconds apart, longer than the interval that merges them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarPart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/BlendShapes.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "tests/gameplay/car/CarDamageFixture.h"

namespace damage_test {
namespace {

using engine::Vector3;

class CarDamageTest : public CarDamageFixture {};

TEST_F(CarDamageTest, CrashesCloserThanTheIntervalCountAsOne) {
    struct Case {
        double apart;
        // The first crash alone gives 15, so 15 means the second was dropped and 30 that both
        // counted.
        float dent;  // the front's weight after both
    } cases[] = {{0.2, 15}, {0.4, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        // Reloads the scene for each case, so the second one starts with an undented car.
        OpenMain();
        FlyUntilArmed();
        // 20 m/s head-on: 20 x 0.0075 = 0.15 of damage, weight 15.
        Crash({0, 0, -20});
        RunFor(c.apart);
        Crash({0, 0, -20});
        EXPECT_NEAR(Body()->GetBlendShapeWeight(0), c.dent, 0.01f);
    }
}

struct Axle {
    const char* name;
    Vector3 crash;  // in the car's axes
    // Index of the zone's blend shape on the body: 0 for the front and 2 for the rear.
    int zone;
    const char* left;
    const char* right;
    const char* collider;
};

class AxleTest : public CarDamageFixture, public testing::WithParamInterface<Axle> {
protected:
    // Keeps the visible wheel's pointer from before the crash. Once the wheel is released, the
    // same child index would yield whatever object comes next under the collider.
    struct Wheel {
        physics::WheelCollider* collider;
        engine::GameObject* visible;
    };
    Wheel WheelAt(const char* name) {
        auto* collider = Under<physics::WheelCollider>(name);
        return {collider, &collider->transform().GetChild(1)->gameObject()};
    }
    // A released wheel has no parent at all, so it no longer moves with the car.
    static bool Released(const Wheel& wheel) {
        return wheel.visible->transform().parent() == nullptr;
    }
};

// 100 m/s into a zone that the crash points straight into: 100 x 0.0075 = 0.75, weight 75. The
// second crash brings the zone past the axle's threshold (1.2): one wheel goes; the third past
// one and a half times it: both.
TEST_P(AxleTest, AHardCrashDentsItsZoneShrinksItsColliderAndBreaksTheAxlesWheelsAwayOnce) {
    const Axle& axle = GetParam();
    OpenMain();
    game::CarDamageController* damage = Damage();
    std::vector<std::string> detached;
    auto connection = damage->WheelDetachEvent.Connect(
        [&](const std::string& name) { detached.push_back(name); });
    // The first event belongs to the left wheel and the second to the right one, whichever of them
    // breaks away first.
    int firstEvents = 0;
    int secondEvents = 0;
    game::AdditionalWheelEvents& events = damage->additionalWheelEvents;
    (axle.zone == 0 ? events.FrontFirstWheelEvent : events.RearFirstWheelEvent).AddListener([&] {
        ++firstEvents;
    });
    (axle.zone == 0 ? events.FrontSecondWheelEvent : events.RearSecondWheelEvent).AddListener([&] {
        ++secondEvents;
    });
    engine::GameObject* headlights = Under("Headlights");
    engine::Transform& zoneCollider = Under(std::string("Damage/") + axle.collider)->transform();
    const Wheel left = WheelAt(axle.left);
    const Wheel right = WheelAt(axle.right);
    // A wheel with more under it than its dust and its visible wheel: once its visible wheel
    // has gone, the next child must never be taken for it.
    engine::GameObject* calipers[] = {
        engine::GameObject::Create("Caliper", &left.collider->transform()),
        engine::GameObject::Create("Caliper", &right.collider->transform())};
    FlyUntilArmed();

    Crash(axle.crash);
    EXPECT_NEAR(Body()->GetBlendShapeWeight(axle.zone), 75, 0.01f);
    for (int other = 0; other < Body()->blendShapeCount(); ++other) {
        if (other != axle.zone) {
            EXPECT_EQ(Body()->GetBlendShapeWeight(other), 0) << other;
        }
    }
    // The body is drawn a dent shorter: its struck face moved in by a tenth of the length at
    // weight 100.
    const std::shared_ptr<const render::Mesh> shape =
        Under<render::MeshRenderer>("Body")->sharedMesh();
    ASSERT_NE(shape, nullptr);
    const std::shared_ptr<const render::Mesh> dented = Body()->Blended(shape);
    // Weight 75 shortens the body by 0.1 x 0.75, to 92.5 percent of its length.
    EXPECT_NEAR(dented->boundsSize().z, shape->boundsSize().z * (1 - 0.1f * 0.75f), 1e-3f);
    // Three quarters of the way from its own scale (1) to its full-damage scale (0.55).
    EXPECT_NEAR(zoneCollider.localScale().z, 1 - 0.75f * 0.45f, 1e-4f);
    // Only the front crash puts the lights out; the rear case expects them still on.
    EXPECT_EQ(headlights->activeSelf(), axle.zone != 0);
    EXPECT_TRUE(detached.empty());

    // The headlights go out on the first front dent only.
    headlights->SetActive(true);
    // Lets the merging interval pass, so that the next crash counts on its own.
    RunFor(0.4);
    Crash(axle.crash);
    // The sum is now 1.5: past 1.2, which frees one wheel, but short of 1.8, which frees the
    // other.
    EXPECT_NEAR(Body()->GetBlendShapeWeight(axle.zone), 150, 0.01f);
    EXPECT_TRUE(headlights->activeSelf());
    ASSERT_EQ(detached.size(), 1u);
    // Either wheel may go first, so the test takes the name from the event and derives the lost
    // and the kept wheel from it.
    const bool leftWent = detached.front() == axle.left;
    const Wheel& gone = leftWent ? left : right;
    const Wheel& kept = leftWent ? right : left;
    EXPECT_EQ(detached.front(), gone.collider->gameObject().name());
    EXPECT_FALSE(gone.collider->enabled());
    EXPECT_TRUE(Released(gone));
    EXPECT_EQ(gone.visible->layer(), engine::LayerMask::NameToLayer("Default"));
    // Once off the car, the wheel must move as a body of its own: simulated, not kinematic, and
    // with its collider on.
    auto* body = gone.visible->GetComponent<physics::Rigidbody>();
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(gone.visible->GetComponent<physics::Collider>()->enabled());
    EXPECT_TRUE(kept.collider->enabled());
    EXPECT_FALSE(Released(kept));
    EXPECT_EQ(leftWent ? firstEvents : secondEvents, 1);

    // The third crash brings the sum to 2.25, past 1.8, so the remaining wheel goes too.
    RunFor(0.4);
    Crash(axle.crash);
    EXPECT_NEAR(Body()->GetBlendShapeWeight(axle.zone), 225, 0.01f);
    EXPECT_FALSE(kept.collider->enabled());
    EXPECT_TRUE(Released(kept));
    ASSERT_EQ(detached.size(), 2u);
    EXPECT_EQ(detached.back(), kept.collider->gameObject().name());
    EXPECT_EQ(firstEvents, 1);
    EXPECT_EQ(secondEvents, 1);

    // Full damage holds its shape; later crashes release nothing twice.
    RunFor(0.4);
    Crash(axle.crash);
    // Four crashes add up to 3.0, which would be weight 300, but the weight stops at 250.
    EXPECT_NEAR(Body()->GetBlendShapeWeight(axle.zone), 250, 0.01f);
    EXPECT_EQ(detached.size(), 2u);
    // The calipers are still under their colliders, so no later crash released them in place of
    // the missing wheels.
    EXPECT_EQ(calipers[0]->transform().parent(), &left.collider->transform());
    EXPECT_EQ(calipers[1]->transform().parent(), &right.collider->transform());
}

// The velocity is the other body's relative to the car, so a blow to the front points backwards,
// along negative z.
INSTANTIATE_TEST_SUITE_P(
    Axles, AxleTest,
    testing::Values(Axle{"Front", {0, 0, -100}, 0, "WheelFL", "WheelFR", "Front"},
                    Axle{"Rear", {0, 0, 100}, 2, "WheelRL", "WheelRR", "Rear"}),
    [](const testing::TestParamInfo<Axle>& info) { return std::string(info.param.name); });

TEST_F(CarDamageTest, APartFallsWithItsDependentsOnceTheZoneItFollowsIsDentedEnough) {
    OpenMain();
    auto* hood = Under<game::CarPart>("Damage/Hood");
    auto* bumper = Under<game::CarPart>("Damage/FrontBumper");
    auto* trunk = Under<game::CarPart>("Damage/Trunk");
    ASSERT_NE(hood, nullptr);
    ASSERT_NE(bumper, nullptr);
    ASSERT_NE(trunk, nullptr);
    int fallen = 0;
    // Both parts share one counter, so 2 means that each fell once, provided both are down.
    hood->FallOffEvent.AddListener([&] { ++fallen; });
    bumper->FallOffEvent.AddListener([&] { ++fallen; });
    FlyUntilArmed();
    ASSERT_TRUE(hood->enabled());

    // 0.75 is short of the hood's 0.8; the next crash passes it.
    Crash({0, 0, -100});
    EXPECT_FALSE(hood->fallen());
    RunFor(0.4);
    Crash({0, 0, -100});
    EXPECT_TRUE(hood->fallen());
    EXPECT_TRUE(bumper->fallen()) << "the bumper goes with the hood";
    EXPECT_FALSE(trunk->fallen());
    EXPECT_EQ(fallen, 2);
    for (game::CarPart* part : {hood, bumper}) {
        EXPECT_EQ(part->transform().parent(), nullptr);
        EXPECT_TRUE(part->rigid->enabled());
        EXPECT_FALSE(part->rigid->isKinematic());
        EXPECT_FALSE(part->meshCollider->isTrigger());
        // A fallen part must carry on with at least nine tenths of the car's speed instead of
        // dropping from rest.
        EXPECT_GT(part->rigid->velocity().magnitude(),
                  0.9f * Car()->rigid()->velocity().magnitude());
    }
    RunFor(0.4);
    // The zone's damage grows further, but parts that are already off must not raise their event
    // again.
    Crash({0, 0, -100});
    EXPECT_EQ(fallen, 2);
}

// Scenery knocks a part loose after its counter's touches; the car's own colliders and other
// triggers never count, nor does anything before the damage arms the parts.
TEST_F(CarDamageTest, APartKnockedByScenerySeveralTimesFallsAndTheCarsOwnCollidersNeverCount) {
    OpenMain();
    auto* hood = Under<game::CarPart>("Damage/Hood");
    ASSERT_NE(hood, nullptr);
    ASSERT_EQ(hood->minCollisionCounter, 0);
    physics::Collider* own = Under<physics::Collider>("Damage/Front");
    physics::Collider* trigger = Under<physics::Collider>("Damage/Trunk");
    physics::Collider* scenery =
        engine::GameObject::Find("LandingField")->GetComponent<physics::Collider>();
    ASSERT_NE(scenery, nullptr);
    // Calls the handler directly, without moving any bodies, so the test controls exactly which
    // touches the part sees.
    hood->OnTriggerEnter(*scenery);
    EXPECT_FALSE(hood->fallen()) << "counted before the damage armed it";

    FlyUntilArmed();
    // The counter starts between 0 and 3 touches.
    EXPECT_GE(hood->collisionCounter, 0);
    EXPECT_LE(hood->collisionCounter, 3);
    // Twenty touches are far more than the four that can be needed, so any that counted would
    // bring the hood down.
    for (int i = 0; i < 10; ++i) {
        hood->OnTriggerEnter(*own);
        hood->OnTriggerEnter(*trigger);
    }
    EXPECT_FALSE(hood->fallen());
    int touches = 0;
    while (!hood->fallen() && touches < 10) {
        hood->OnTriggerEnter(*scenery);
        ++touches;
    }
    EXPECT_GE(touches, 1);
    // A counter starting at 0 needs one touch and one starting at 3 needs four; the loop's limit
    // of 10 only keeps a hood that never falls from hanging the test.
    EXPECT_LE(touches, 4);
}

TEST_F(CarDamageTest, TheBodyGhostsDownTheRampOnIceIsSolidFromTheTakeOffAndHasItsGripASecondLater) {
    OpenMain();
    game::CarDamageController* damage = Damage();
    ASSERT_EQ(damage->bodyCollidersCount, 3);
    engine::GameObject* helper = Under("CapsuleHelper");
    // A collider without a material reads as 0.6, which matches neither expected grip (0 or 0.5),
    // so a missing material fails the check.
    auto friction = [](const physics::Collider& collider) {
        return collider.material() ? collider.material()->dynamicFriction : 0.6f;
    };
    auto expectBody = [&](bool trigger, float grip, const char* when) {
        for (const auto& collider : damage->bodyColliders) {
            EXPECT_EQ(collider->isTrigger(), trigger) << when;
            EXPECT_EQ(friction(*collider), grip) << when;
        }
    };
    expectBody(false, 0, "before the run");
    EXPECT_TRUE(helper->activeSelf());

    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ui.HoldPointer(true);
    // On the ramp the body colliders are triggers, which report overlaps but do not push back.
    expectBody(true, 0, "on the ramp");
    ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, 60));
    ui.HoldPointer(false);
    expectBody(false, 0, "at the take-off");
    EXPECT_FALSE(helper->activeSelf());
    // At the take-off the body is already solid, yet damage and parts stay off for another second,
    // so contacts right after the jump do no harm.
    EXPECT_FALSE(damage->enabled());
    EXPECT_FALSE(Under<game::CarPart>("Damage/Hood")->enabled());

    // Just over the one second delay, so grip, damage and parts must all have switched on by now.
    RunFor(1.05);
    expectBody(false, 0.5f, "a second later");
    EXPECT_TRUE(damage->enabled());
    EXPECT_TRUE(Under<game::CarPart>("Damage/Hood")->enabled());
}

}  // namespace
}  // namespace damage_test

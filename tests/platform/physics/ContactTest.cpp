/*
 * Steps small physics scenes and checks which contact and trigger reports reach which objects, how
 * materials combine, and how layers or pairs of colliders are made to ignore each other.
 * ContactLog components record the callbacks under names such as "enter" or "triggerExit", and the
 * tests count them or read the last one after stepping. A contact is told from each side's own
 * view, so the two logs hold opposite normals and velocities. Several checks rely on a step of
 * 0.02 s to turn speeds into distances.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using physics::Collider;
using physics::Rigidbody;

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, FallingBallReportsEnterStayAndExitToBothSides) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 0);
    GameObject* ball = Sphere("Ball", {0, 0.6f, 0}, 0.5f, 1);
    // At 3 m/s the ball closes the small gap well within the ten steps, which leaves steps for
    // "stay" to be reported.
    ball->GetComponent<Rigidbody>()->SetVelocity({0, -3, 0});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    Steps(10);

    ASSERT_EQ(ballLog->Count("enter"), 1);
    EXPECT_GT(ballLog->Count("stay"), 0);
    // This refers to an entry in the log, so it is read before further steps add more entries.
    const physics::Collision& hit = ballLog->Last("enter")->collision;
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    // The normal points towards the object that gets the report: up for the ball lying on top,
    // down for the ground.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05f);
    // The other side's velocity minus ours: the ground sees the ball coming down.
    EXPECT_GT(hit.relativeVelocity.y, 2.5f);

    ASSERT_EQ(groundLog->Count("enter"), 1);
    const physics::Collision& seen = groundLog->Last("enter")->collision;
    EXPECT_EQ(seen.collider, ball->GetComponent<Collider>());
    EXPECT_EQ(seen.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_LT(seen.relativeVelocity.y, -2.5f);

    // Setting the position breaks the contact just as moving away would, and both sides hear of
    // the exit on the next step.
    ball->transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(ballLog->Count("exit"), 1);
    EXPECT_EQ(groundLog->Count("exit"), 1);
}

TEST_F(ContactTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 0);
    GameObject* root = GameObject::Create("Root");
    root->transform().SetPosition({0, 1, 0});
    root->AddComponent<Rigidbody>();
    GameObject* part = GameObject::Create("Part", &root->transform());
    // The part's centre starts at 1 - 0.5 = 0.5 and its half height is 0.25, so it has 0.25 m to
    // fall.
    part->transform().SetLocalPosition({0, -0.5f, 0});
    part->AddComponent<physics::BoxCollider>()->SetSize({1, 0.5f, 1});
    auto* rootLog = root->AddComponent<ContactLog>();
    auto* partLog = part->AddComponent<ContactLog>();
    Steps(60);
    // The root has no collider of its own. It gets the report because it holds the Rigidbody, and
    // the part because it holds the collider.
    EXPECT_EQ(rootLog->Count("enter"), 1);
    EXPECT_EQ(partLog->Count("enter"), 1);
    EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
    // At rest the part's centre is 0.25 above the ground at y = 0, and the root sits 0.5 above
    // that: 0.75.
    EXPECT_NEAR(root->transform().position().y, 0.75f, 0.02f);
}

TEST_F(ContactTest, EveryPhaseNamesTheCollidersOnBothSidesExitIncluded) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 0);
    GameObject* root = GameObject::Create("Root");
    root->transform().SetPosition({0, 1, 0});
    root->AddComponent<Rigidbody>();
    GameObject* low = GameObject::Create("Low", &root->transform());
    low->transform().SetLocalPosition({0, -0.5f, 0});
    low->AddComponent<physics::BoxCollider>()->SetSize({1, 0.5f, 1});
    GameObject* high = GameObject::Create("High", &root->transform());
    // This second collider starts at y = 2 and never comes near the ground. It is there so that a
    // report naming the wrong collider of the body would be noticed.
    high->transform().SetLocalPosition({0, 1, 0});
    high->AddComponent<physics::BoxCollider>()->SetSize({1, 0.5f, 1});
    auto* rootLog = root->AddComponent<ContactLog>();
    Steps(60);
    root->transform().SetPosition({0, 5, 0});
    Steps(1);

    Collider* lowCollider = low->GetComponent<Collider>();
    for (const char* phase : {"enter", "stay", "exit"}) {
        const ContactLog::Entry* entry = rootLog->Last(phase);
        ASSERT_NE(entry, nullptr) << phase;
        // thisCollider is the one on the receiver's side and collider the one on the other side. A
        // body with several colliders needs the first to know which part was hit.
        EXPECT_EQ(entry->collision.thisCollider, lowCollider) << phase;
        EXPECT_EQ(entry->collision.collider, ground->GetComponent<Collider>()) << phase;
    }
    // An exit names both colliders but has no contact points, so a handler must not read
    // GetContact(0) there.
    EXPECT_TRUE(rootLog->Last("exit")->collision.contacts.empty());
}

TEST_F(ContactTest, TriggerReportsEnterAndExitOfSolidAndTriggerColliders) {
    for (bool moverIsTrigger : {false, true}) {
        GameObject* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, 0);
        volume->GetComponent<Collider>()->SetTrigger(true);
        GameObject* mover = Box("Mover", {-5, 0, 0}, {0.5f, 0.5f, 0.5f}, 1);
        mover->GetComponent<Collider>()->SetTrigger(moverIsTrigger);
        auto* body = mover->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({10, 0, 0});
        auto* volumeLog = volume->AddComponent<ContactLog>();
        auto* moverLog = mover->AddComponent<ContactLog>();

        // -1 stands for "not seen yet". The loop ends at the first exit, or after 100 steps if
        // none comes.
        int enteredAt = -1, exitedAt = -1;
        for (int step = 0; step < 100 && exitedAt < 0; ++step) {
            Steps(1);
            if (enteredAt < 0 && volumeLog->Count("triggerEnter") == 1) {
                enteredAt = step;
            }
            if (volumeLog->Count("triggerExit") == 1) {
                exitedAt = step;
            }
        }
        // Inside while the centre is within 1.25 m of the volume's: x from -1.25 to 1.25.
        EXPECT_NEAR(enteredAt, 18, 1) << moverIsTrigger;
        // The mover goes 10 × 0.02 = 0.2 m a step. From -5 it needs 3.75 / 0.2 = 18.75 steps to
        // enter and 6.25 / 0.2 = 31.25 to leave, so these show after the 19th and 32nd step, which
        // are 18 and 31 counted from 0.
        EXPECT_NEAR(exitedAt, 31, 1) << moverIsTrigger;
        EXPECT_EQ(volumeLog->Count("triggerEnter"), 1);
        EXPECT_EQ(volumeLog->Last("triggerEnter")->other, mover->GetComponent<Collider>());
        // The steps of entering and leaving report no stay, which leaves 31 - 18 - 1 = 12.
        EXPECT_NEAR(volumeLog->Count("triggerStay"), exitedAt - enteredAt - 1, 1);
        EXPECT_EQ(moverLog->Count("triggerEnter"), 1);
        EXPECT_EQ(moverLog->Count("triggerExit"), 1);
        EXPECT_EQ(moverLog->Last("triggerExit")->other, volume->GetComponent<Collider>());
        // A trigger pushes nothing.
        EXPECT_NEAR(body->velocity().x, 10, 1e-4f);
        EXPECT_EQ(volumeLog->Count("enter"), 0);
        engine::Destroy(volume);
        engine::Destroy(mover);
        // A frame is run after Destroy so that the next pass starts without the old pair, which
        // stood in the same place.
        RunFrames(1);
    }
}

TEST_F(ContactTest, SwitchingToTriggerLetsABodyPassThroughAndReportsOverlap) {
    GameObject* wall = Box("Wall", {0, 0, 0}, {1, 4, 4}, 0);
    auto* wallLog = wall->AddComponent<ContactLog>();
    GameObject* mover = Box("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, 1);
    auto* body = mover->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});
    // The wall stays solid: one trigger of the two is enough for the pair to overlap without a
    // push.
    mover->GetComponent<Collider>()->SetTrigger(true);
    Steps(80);
    // Unhindered, the mover gets to -3 + 5 × 80 × 0.02 = 5, well past the wall.
    EXPECT_GT(mover->transform().position().x, 2);
    EXPECT_EQ(wallLog->Count("triggerEnter"), 1);
    EXPECT_EQ(wallLog->Count("triggerExit"), 1);

    mover->GetComponent<Collider>()->SetTrigger(false);
    body->SetVelocity({-5, 0, 0});
    Steps(80);
    // Solid again, it stops where the half widths meet, at 0.5 + 0.25 = 0.75. The 4.25 m back from
    // x = 5 takes about 43 of the 80 steps.
    EXPECT_GT(mover->transform().position().x, 0.5f);
    EXPECT_EQ(wallLog->Count("enter"), 1);
}

TEST_F(ContactTest, MaterialsCombineFrictionAndBounce) {
    auto ice = std::make_shared<physics::PhysicMaterial>();
    ice->dynamicFriction = 0.02f;
    // The box's material meets the ground's default one. Minimum lets the slippery side decide the
    // friction, and Maximum below lets the bouncy side decide the bounce.
    ice->frictionCombine = physics::PhysicMaterialCombine::Minimum;
    auto rubber = std::make_shared<physics::PhysicMaterial>();
    rubber->bounciness = 0.9f;
    rubber->bounceCombine = physics::PhysicMaterialCombine::Maximum;
    struct Case {
        const char* label;
        std::shared_ptr<physics::PhysicMaterial> material;
        bool slides;
        bool bounces;
    } cases[] = {{"default", nullptr, false, false},
                 {"ice", ice, true, false},
                 {"rubber", rubber, false, true}};
    for (const Case& c : cases) {
        GameObject* ground = Box("Ground", {0, -0.5f, 0}, {100, 1, 100}, 0);
        GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
        box->GetComponent<Collider>()->SetMaterial(c.material);
        auto* body = box->GetComponent<Rigidbody>();
        body->SetVelocity({5, 0, 0});
        Steps(50);
        // Fifty steps are one second, in which a box without friction would go 5 m; sliding past 4
        // m means it was hardly slowed.
        EXPECT_EQ(box->transform().position().x > 4, c.slides) << c.label;

        box->transform().SetPosition({0, 3, 0});
        body->SetVelocity(Vector3::zero());
        float highest = 0;
        bool landed = false;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            // The centre rests at 0.5, so below 0.6 the box has landed. Heights count only from
            // then on, or the drop from y = 3 would pass for a bounce.
            landed = landed || box->transform().position().y < 0.6f;
            if (landed) {
                highest = std::max(highest, box->transform().position().y);
            }
        }
        // A bounciness of 0.9 ideally gives back 0.81 of the 2.5 m drop, about 2 m, which lifts
        // the centre to about 2.5. A box that doesn't bounce stays near 0.5.
        EXPECT_EQ(highest > 1.5f, c.bounces) << c.label << " " << highest;
        engine::Destroy(ground);
        engine::Destroy(box);
        RunFrames(1);
    }
}

TEST_F(ContactTest, IgnoredLayerPairsPassThroughEachOther) {
    const int water = engine::LayerMask::NameToLayer("Water");
    GameObject* pool = Box("Pool", {0, -0.5f, 0}, {20, 1, 20}, 0);
    pool->SetLayer(water);
    GameObject* box = Box("Box", {0, 1, 0}, {1, 1, 1}, 1);
    // The box is left on layer 0. The order of the pair doesn't matter: it is set as (0, water)
    // and read back as (water, 0).
    physics::Physics::IgnoreLayerCollision(0, water);
    EXPECT_TRUE(physics::Physics::GetIgnoreLayerCollision(water, 0));
    Steps(50);
    EXPECT_LT(box->transform().position().y, -1);

    physics::Physics::IgnoreLayerCollision(0, water, false);
    box->transform().SetPosition({0, 1, 0});
    // The box has been falling for a second, so its speed is cleared; otherwise it would hit the
    // pool hard instead of dropping from rest.
    box->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    Steps(100);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, IgnoreCollisionBetweenTwoColliders) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 0);
    GameObject* box = Box("Box", {0, 1, 0}, {1, 1, 1}, 1);
    auto* log = box->AddComponent<ContactLog>();
    Collider& a = *floor->GetComponent<Collider>();
    Collider& b = *box->GetComponent<Collider>();
    physics::Physics::IgnoreCollision(a, b);
    // Asked with the colliders swapped, since ignoring holds for the pair and not for one
    // direction.
    EXPECT_TRUE(physics::Physics::GetIgnoreCollision(b, a));
    Steps(50);
    EXPECT_LT(box->transform().position().y, -1);
    EXPECT_EQ(log->Count("enter"), 0);

    physics::Physics::IgnoreCollision(a, b, false);
    box->transform().SetPosition({0, 1, 0});
    box->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    Steps(100);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
    // The earlier fall through the floor left no report, so the single enter is that of this
    // landing.
    EXPECT_EQ(log->Count("enter"), 1);
}

}  // namespace
}  // namespace physics_test

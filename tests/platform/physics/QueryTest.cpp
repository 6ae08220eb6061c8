/*
 * Casts rays and spheres into a fixed column of slabs and checks which colliders are reported, at
 * what distance and in what order. SetUp gives the slabs different layers, makes one a trigger and
 * one a kinematic body, so each query's mask and trigger setting selects a different subset. No
 * test steps the world: the queries have to see the colliders as soon as they are created and
 * placed.
 */
#include <gtest/gtest.h>

#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using physics::Physics;
using physics::QueryTriggerInteraction;
using physics::RaycastHit;

// A column of slabs under a ray cast straight down from y = 20:
//   y = 9 trigger (Default), y = 7 "Ignore Raycast", y = 5 Default, y = 3 "Water" (a body).
class QueryTest : public PhysicsFixture {
protected:
    // The base SetUp has to run first, since creating objects needs the engine it prepares.
    void SetUp() override {
        PhysicsFixture::SetUp();
        trigger = Slab("Trigger", 9, "Default");
        trigger->GetComponent<physics::Collider>()->SetTrigger(true);
        ignored = Slab("Ignored", 7, "Ignore Raycast");
        plain = Slab("Plain", 5, "Default");
        water = Slab("Water", 3, "Water");
        auto* body = water->AddComponent<physics::Rigidbody>();
        body->SetKinematic(true);
    }

    // Each slab is 1 m thick, so its top face lies at y + 0.5. A ray from y = 20 therefore meets
    // the slab at 5 after 20 - 5.5 = 14.5 m, which is where the expected distances come from.
    GameObject* Slab(const std::string& name, float y, const std::string& layer) {
        GameObject* slab = Box(name, {0, y, 0}, {2, 1, 2}, 0);
        slab->SetLayer(engine::LayerMask::NameToLayer(layer));
        return slab;
    }

public:
    // Public because TEST_F derives a class from this one, and the case table there takes
    // &QueryTest::plain and its like. C++ refuses to form such a pointer to a protected member
    // through the base class's name.
    GameObject* trigger = nullptr;
    GameObject* ignored = nullptr;
    GameObject* plain = nullptr;
    GameObject* water = nullptr;
};

TEST_F(QueryTest, RaycastHonoursMasksTriggersAndDistance) {
    struct Case {
        const char* label;
        int mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        GameObject* QueryTest::*expected;  // null member: no hit
        float distance;
    };
    const int all = Physics::kAllLayers;
    const Case cases[] = {
        {"default layers skip Ignore Raycast and triggers", Physics::kDefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, Physics::kInfinity, &QueryTest::plain, 14.5f},
        {"all layers", all, QueryTriggerInteraction::Ignore, Physics::kInfinity,
         &QueryTest::ignored, 12.5f},
        {"triggers asked for", all, QueryTriggerInteraction::Collide, Physics::kInfinity,
         &QueryTest::trigger, 10.5f},
        {"water only", engine::LayerMask::GetMask({"Water"}), QueryTriggerInteraction::UseGlobal,
         Physics::kInfinity, &QueryTest::water, 16.5f},
        {"too short", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 14.0f,
         nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit, c.maxDistance, c.mask, c.triggers);
        // A miss has to be settled before the checks below, which follow hit.collider and the
        // member pointer.
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << c.label;
            continue;
        }
        ASSERT_TRUE(found) << c.label;
        EXPECT_EQ(&hit.collider->gameObject(), this->*c.expected) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
        // The ray runs straight down, so the point's height is the start height less the distance.
        // That ties the two results together.
        EXPECT_NEAR(hit.point.y, 20 - c.distance, 1e-3f) << c.label;
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f) << c.label;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit, Physics::kInfinity,
                                 engine::LayerMask::GetMask({"Water"})));
    // A hit on a collider whose object has a Rigidbody names that body too, even when it is
    // kinematic.
    EXPECT_EQ(hit.rigidbody, water->GetComponent<physics::Rigidbody>());
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<RaycastHit> hits =
        Physics::RaycastAll({0, 20, 0}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers);
    // Four slabs lie under the ray and the mask takes in all layers, but the trigger is left out
    // unless asked for, which leaves three.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->gameObject(), ignored);
    EXPECT_EQ(&hits[1].collider->gameObject(), plain);
    EXPECT_EQ(&hits[2].collider->gameObject(), water);
    hits = Physics::RaycastAll({0, 20, 0}, {0, -1, 0}, Physics::kInfinity,
                               Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide);
    // Again three, but a different three: the default mask drops the slab at 7 while Collide lets
    // the trigger at 9 in, so that one now comes first.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->gameObject(), trigger);
}

TEST_F(QueryTest, SphereCastsReachWhatARayBesideThemMisses) {
    const Vector3 origin{1.3f, 20, 0};  // 0.3 m outside the slabs' edge
    EXPECT_FALSE(Physics::Raycast(origin, {0, -1, 0}));
    RaycastHit hit;
    // The slabs end at x = 1 and the sphere's centre runs down at 1.3, so its 0.5 m radius
    // overlaps them by 0.2 m. It first touches the top edge with its centre 0.4 m above it (0.3,
    // 0.4, 0.5 triangle), hence a hit point at x = 1 and not below the centre.
    ASSERT_TRUE(Physics::SphereCast(origin, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), plain);
    EXPECT_NEAR(hit.point.x, 1.0f, 0.05f);

    std::vector<RaycastHit> hits = Physics::SphereCastAll(
        origin, 0.5f, {0, -1, 0}, Physics::kInfinity, engine::LayerMask::GetMask({"Water"}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0].collider->gameObject(), water);
    EXPECT_EQ(hits[0].rigidbody, water->GetComponent<physics::Rigidbody>());
}

TEST_F(QueryTest, SphereCastAllReportsCollidersItStartsInside) {
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll({0, 6, 0}, 2.5f, {0, 0, 1}, 1.0f, Physics::kAllLayers);
    // The sphere spans y = 3.5 to 8.5. It cuts into the slabs at 7 and 5, while those at 3 and 9
    // have a face exactly on its boundary, so the third hit rests on a bare touch. A change in how
    // touching is counted would show here.
    ASSERT_EQ(hits.size(), 3u);
    for (const RaycastHit& hit : hits) {
        EXPECT_EQ(hit.distance, 0.0f);
    }
    // A 0.1 m sphere at the middle of the slab at 5 lies wholly inside it, so a collider that
    // encloses the sphere must count as overlapping.
    EXPECT_EQ(Physics::OverlapSphere({0, 5, 0}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace physics_test

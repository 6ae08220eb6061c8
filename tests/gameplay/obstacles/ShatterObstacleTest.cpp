/*
 * Breaks obstacles of level 11 with the car or with a marked body and checks what a break changes:
 * the whole model gives way to loose shards, points are paid, bodies nearby are pushed and related
 * obstacles break along. The tests open the level, place or aim a hitter and let RunUntilBroken
 * step the game and return the points paid. An obstacle breaks a single time, so its unbroken
 * state has to be checked before the hit, and its level has to be reopened for another try.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "gameplay/obstacles/LevelShatterObstacle.h"
#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/gameplay/obstacles/FurnishedLevelFixture.h"

namespace obstacle_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Factor 20, and a random -5, 0 or +5: what one hit pays.
constexpr int kLeastHitPoints = 15;
constexpr int kMostHitPoints = 25;

// The helpers add what the level lacks for these checks: a body that shows the push, and a count
// of clip starts that shows which obstacles made a sound.
class ShatterObstacleTest : public FurnishedLevelFixture {
protected:
    // A loose box resting on the field beside the obstacle, for the push to find.
    physics::Rigidbody* Neighbour(const game::LevelShatterObstacle& obstacle, float x) {
        const Vector3 at = obstacle.transform().position();
        GameObject* box = GameObject::Create("Neighbour");
        // The box is 0.5 high, so its centre rests 0.25 above the ground; starting at 0.3 leaves a
        // drop of about 0.05 and keeps it from starting inside the ground. Sharing the obstacle's
        // z makes the push run mainly along x.
        box->transform().SetPosition({x, GroundY(x, at.z) + 0.3f, at.z});
        box->AddComponent<physics::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto* body = box->AddComponent<physics::Rigidbody>();
        body->SetMass(20);
        return body;
    }

    // Counts repeated starts of one clip separately, and gives 0 for a clip that was not started,
    // so it serves both for "twice" and for "not at all".
    static int Starts(const std::string& clip) {
        const std::vector<std::string> started = audio::Recording().StartedClips();
        return static_cast<int>(std::count(started.begin(), started.end(), clip));
    }
};

// The car that breaks it, or a marked body standing still inside it (a zero direction: the
// push then reaches all around).
TEST_F(ShatterObstacleTest, AHitBreaksItOncePaysItsPointsAndPushesTheBodiesAround) {
    for (bool carHits : {true, false}) {
        SCOPED_TRACE(carHits ? "the car drives in" : "a marked body stands inside");
        // Reopened on both turns, so that the second hitter also meets an unbroken obstacle.
        OpenLevel(11);
        game::LevelShatterObstacle* barrels = Obstacle("Barrels");
        ASSERT_NE(barrels, nullptr);
        int broken = 0;
        // A counter and not a flag, so that a second trigger from the same hit would show as 2.
        barrels->OnTriggered.AddListener([&] { ++broken; });
        physics::Rigidbody* neighbour = Neighbour(*barrels, 4);
        RunFor(3);
        // The box has to be at rest before the hit; otherwise its later shift along x could come
        // from settling and not from the push.
        ASSERT_LT(neighbour->velocity().magnitude(), 0.01f);
        ASSERT_TRUE(barrels->wholeObject->activeSelf());
        ASSERT_FALSE(barrels->shatterParent->activeSelf());

        int paid = 0;
        if (carHits) {
            TakeOff();
            AimCarAt(0, barrels->transform().position().z, 12, 25);
            paid = RunUntilBroken(*barrels);
        } else {
            GameObject* debris = GameObject::Create("Debris");
            debris->transform().SetPosition(barrels->transform().position());
            debris->AddComponent<physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
            debris->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
            // Added after the Rigidbody on purpose: the mark needs to find a body on its object,
            // and the next test shows that in the other order nothing breaks.
            debris->AddComponent<game::AffectOnKinematicRigids>();
            paid = RunUntilBroken(*barrels);
        }
        EXPECT_GE(paid, kLeastHitPoints);
        EXPECT_LE(paid, kMostHitPoints);
        // One more second gives a repeated trigger time to happen and the pushed box time to move.
        RunFor(1);
        EXPECT_EQ(broken, 1);
        EXPECT_FALSE(barrels->wholeObject->activeSelf());
        EXPECT_TRUE(barrels->shatterParent->activeSelf());
        EXPECT_FALSE(barrels->collider->enabled());
        // The two lists run in parallel, one rigid and one mesh collider per shard, so the size of
        // the first bounds the index into both. After the break a shard must take forces (not
        // kinematic) and collide (not a trigger).
        for (std::size_t i = 0; i < barrels->shatterRigids.size(); ++i) {
            EXPECT_FALSE(barrels->shatterRigids[i]->isKinematic());
            EXPECT_FALSE(barrels->shatterMeshs[i]->isTrigger());
        }
        // Pushed away from the hitter, which stayed on x = 0; nothing else touched it.
        EXPECT_GT(neighbour->transform().position().x, 4.05f);
    }
}

// A mark whose body came after it (so it found none) breaks nothing, and leaves the obstacle
// whole for the next hitter.
TEST_F(ShatterObstacleTest, AMarkWithoutABodyLeavesTheObstacleForTheNextHit) {
    OpenLevel(11);
    game::LevelShatterObstacle* barrels = Obstacle("Barrels");
    ASSERT_NE(barrels, nullptr);
    GameObject* debris = GameObject::Create("Debris");
    // From 8 units before the obstacle at 20 units a second, the debris reaches its centre after
    // about 0.4 s, so the single second run below covers the whole encounter.
    debris->transform().SetPosition(barrels->transform().position() + Vector3{0, 0, -8});
    debris->AddComponent<physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    debris->AddComponent<game::AffectOnKinematicRigids>();
    auto* body = debris->AddComponent<physics::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 20});
    RunFor(1);
    EXPECT_FALSE(barrels->isTriggered);
    EXPECT_TRUE(barrels->wholeObject->activeSelf());

    TakeOff();
    AimCarAt(0, barrels->transform().position().z, 12, 25);
    // The points are ignored here; what counts is that the earlier contact has not used up the
    // obstacle's one break.
    RunUntilBroken(*barrels);
    EXPECT_FALSE(barrels->wholeObject->activeSelf());
}

TEST_F(ShatterObstacleTest, ARelatedObstacleBreaksOnceAlongWithoutPointsOrSound) {
    OpenLevel(11);
    game::LevelShatterObstacle* crates = Obstacle("Crates");
    game::LevelShatterObstacle* aside = Obstacle("CratesAside");
    game::LevelShatterObstacle* barrels = Obstacle("Barrels");
    ASSERT_NE(crates, nullptr);
    ASSERT_NE(aside, nullptr);
    ASSERT_NE(barrels, nullptr);
    // Checked before front() is used, which has no meaning on an empty list.
    ASSERT_EQ(crates->relatedShatterObjects.size(), 1u);
    ASSERT_EQ(crates->relatedShatterObjects.front().get(), aside);
    // Related to two obstacles, and each obstacle with a sound of its own to count.
    barrels->relatedShatterObjects.emplace_back(aside);
    // The two obstacles hit directly share a clip and the related one has a different clip, so the
    // counts at the end tell a direct break from one that came along.
    crates->clipsOnTrigger = {game::ClipType::upgrade};
    barrels->clipsOnTrigger = {game::ClipType::upgrade};
    aside->clipsOnTrigger = {game::ClipType::buttonInactive};
    int asideBroken = 0;
    aside->OnTriggered.AddListener([&] { ++asideBroken; });

    TakeOff();
    AimCarAt(0, crates->transform().position().z, 12, 25);
    const int paid = RunUntilBroken(*crates);
    EXPECT_TRUE(aside->isTriggered);
    // One hit pays at most 25, while two payments would come to at least 15 + 15 = 30, so the
    // upper bound alone reveals a second payment.
    EXPECT_LE(paid, kMostHitPoints) << "the related obstacle paid too";
    EXPECT_TRUE(aside->shatterParent->activeSelf());
    EXPECT_FALSE(aside->shatterRigids.front()->isKinematic());

    AimCarAt(0, barrels->transform().position().z, 12, 25);
    // The aside obstacle is already broken by now and is related to the barrels too; breaking them
    // must leave its count at 1.
    RunUntilBroken(*barrels);
    RunFor(1);
    EXPECT_EQ(asideBroken, 1);
    // One start for the crates and one for the barrels.
    EXPECT_EQ(Starts("upgrade"), 2);
    EXPECT_EQ(Starts("buttonInactive"), 0);
}

}  // namespace
}  // namespace obstacle_test

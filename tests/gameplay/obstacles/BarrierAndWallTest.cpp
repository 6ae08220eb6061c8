/*
 * Throws marked debris at a barrier, a brick wall and a breakable obstacle in a furnished level,
 * then checks which of them gave way. The parameter moves the mark between the child that holds
 * the collider and the body's object above it. Barrier and wall must react to the first placement
 * alone, while the breakable obstacle reacts to both.
 */
#include <string>

#include <gtest/gtest.h>

#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "gameplay/obstacles/KinematicRigid.h"
#include "gameplay/obstacles/LevelShatterObstacle.h"
#include "gameplay/obstacles/WallController.h"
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

// A body whose collider sits on a child object, marked on that child or only on the body's
// object above it.
struct Hitter {
    // False puts the mark on the parent that holds the Rigidbody, where a lookup on the collider's
    // own object does not find it.
    bool markOnCollider;
};

class BarrierAndWallTest : public FurnishedLevelFixture,
                           public testing::WithParamInterface<Hitter> {
protected:
    // Flies a marked body at 20 m/s along +z into whatever stands at (0, height, z).
    void Launch(float z, float height) {
        // Starting 8 m short at 20 m/s, the debris arrives after about 0.4 s.
        GameObject* root = GameObject::Create("Debris");
        root->transform().SetPosition({0, height, z - 8});
        auto* body = root->AddComponent<physics::Rigidbody>();
        // Without gravity the body keeps its launch height and meets the target where it was
        // aimed.
        body->SetUseGravity(false);
        body->SetMass(30);
        GameObject* shell = GameObject::Create("Shell", &root->transform());
        shell->AddComponent<physics::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        if (GetParam().markOnCollider) {
            shell->AddComponent<game::AffectOnKinematicRigids>();
        } else {
            root->AddComponent<game::AffectOnKinematicRigids>();
        }
        body->SetVelocity({0, 0, 20});
    }
};

TEST_P(BarrierAndWallTest, BarrierAndWallGiveWayOnlyToAMarkOnTheTouchingColliderItself) {
    const bool freed = GetParam().markOnCollider;
    OpenLevel(11);
    auto* barrier = Named<game::KinematicRigid>("Barrier");
    auto* wall = Named<game::WallController>("Wall");
    game::LevelShatterObstacle* drums = Obstacle("Drums");
    ASSERT_NE(barrier, nullptr);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(drums, nullptr);
    // The barrier starts as a kinematic trigger; these preconditions make the later checks show a
    // real change.
    ASSERT_TRUE(barrier->rigid->isKinematic());
    ASSERT_TRUE(barrier->collider->isTrigger());
    ASSERT_EQ(wall->wallRigids.size(), 8u);

    const Vector3 gate = barrier->transform().position();
    Launch(gate.z, gate.y);
    const Vector3 bricks = wall->transform().position();
    // Aims 0.6 above the wall's position, so that the debris meets the bricks.
    Launch(bricks.z, bricks.y + 0.6f);
    const Vector3 stack = drums->transform().position();
    Launch(stack.z, stack.y);
    // All three launches fly together. After the contact at about 0.4 s, some 1.1 s remain for the
    // barrier to fall.
    RunFor(1.5);

    EXPECT_EQ(barrier->rigid->isKinematic(), !freed);
    EXPECT_EQ(barrier->collider->isTrigger(), !freed);
    // The whole wall is released together: even bricks the debris did not touch must change state.
    for (physics::Rigidbody* brick : wall->wallRigids) {
        EXPECT_EQ(brick->isKinematic(), !freed) << brick->gameObject().name();
    }
    // A breakable obstacle also takes a mark above the collider.
    EXPECT_TRUE(drums->isTriggered);
    // A drop is expected just in the freed case; otherwise the barrier stays kinematic and gravity
    // does not move it.
    if (freed) {
        EXPECT_LT(barrier->transform().position().y, gate.y - 0.3f) << "the barrier did not fall";
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, BarrierAndWallTest, testing::Values(Hitter{true}, Hitter{false}),
                         [](const testing::TestParamInfo<Hitter>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the flag is turned into a word.
                             return std::string(info.param.markOnCollider ? "OnTheCollider"
                                                                          : "OnlyAbove");
                         });

}  // namespace
}  // namespace obstacle_test

/*
 * Lets boxes settle on mesh colliders to check two things: that a static mesh replaced at run time
 * carries bodies at its new height, and that a mesh on a Rigidbody collides as a closed hull.
 */
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class MeshColliderTest : public PhysicsFixture {};

TEST_F(MeshColliderTest, RedrawnStaticMeshCarriesBodiesAtItsNewHeight) {
    GameObject* ground = MeshGround(20);
    GameObject* box = Box("Box", {0, 1, 0}, {1, 1, 1}, 1);
    Steps(60);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);

    // The new square lies at y = -2, so the box, with a half height of 0.5, should come to rest at
    // -1.5. Both triangles are wound so that their right-hand normals point up, towards the box.
    ground->GetComponent<physics::MeshCollider>()->SetMesh(
        {{-20, -2, -20}, {20, -2, -20}, {20, -2, 20}, {-20, -2, 20}}, {0, 2, 1, 0, 3, 2});
    // The box has come to rest and may be asleep, and a sleeping body would stay hanging at its
    // old height.
    box->GetComponent<physics::Rigidbody>()->WakeUp();
    Steps(60);
    EXPECT_NEAR(box->transform().position().y, -1.5f, 0.02f);
}

TEST_F(MeshColliderTest, MeshUnderABodyCollidesAsItsConvexHull) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 0);
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetPosition({0, 2, 0});
    piece->transform().SetLocalScale({2, 1, 1});
    // A unit cube given as its corners and a few of its faces: the hull closes it.
    piece->AddComponent<physics::MeshCollider>()->SetMesh({{-0.5f, -0.5f, -0.5f},
                                                           {0.5f, -0.5f, -0.5f},
                                                           {0.5f, 0.5f, -0.5f},
                                                           {-0.5f, 0.5f, -0.5f},
                                                           {-0.5f, -0.5f, 0.5f},
                                                           {0.5f, -0.5f, 0.5f},
                                                           {0.5f, 0.5f, 0.5f},
                                                           {-0.5f, 0.5f, 0.5f}},
                                                          {0, 1, 2, 0, 2, 3});
    // The body is added after the mesh is set, so the collider has to change to its hull at this
    // point.
    auto* body = piece->AddComponent<physics::Rigidbody>();
    body->SetMass(3);
    Steps(100);
    // The listed triangles cover only the side at z = -0.5, so resting at half the height shows
    // that the hull supplied the bottom.
    EXPECT_NEAR(piece->transform().position().y, 0.5f, 0.03f);
    // About that of a 2 × 1 × 1 box of 3 kg about y, m (w² + d²) / 12: hulls take their inertia
    // from their bounds.
    EXPECT_NEAR(body->inertiaTensor().y, 3 * (4 + 1) / 12.0f, 0.25f);
}

}  // namespace
}  // namespace physics_test

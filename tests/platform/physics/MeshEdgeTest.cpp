#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The bottom of a level's ramp where it bends up into the lip: three 6 m sections, each pitched
// 4.5 degrees further up than the one before, as one static mesh over their top line.
struct Section {
    Vector3 center;  // of the 1 m thick section, whose top face is the surface
    float pitch;
};
constexpr Section kLip[] = {{{0, -41.328f, 158.442f}, -8.5f},
                            {{0, -40.202f, 164.371f}, -13.0f},
                            {{0, -38.615f, 170.193f}, -17.5f}};

class MeshEdgeTest : public PhysicsFixture {
protected:
    void LipSurface() {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (const Section& section : kLip) {
            const Quaternion pitch = Quaternion::Euler(section.pitch, 0, 0);
            const Vector3 top = section.center + pitch * Vector3{0, 0.5f, 0};
            const Vector3 half = pitch * Vector3{0, 0, 3};
            const int first = static_cast<int>(vertices.size());
            for (const Vector3& end : {top - half, top + half}) {
                vertices.push_back(end + Vector3{-10, 0, 0});
                vertices.push_back(end + Vector3{10, 0, 0});
            }
            triangles.insert(triangles.end(),
                             {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
        GameObject::Create("Lip")->AddComponent<physics::MeshCollider>()->SetMesh(vertices,
                                                                                   triangles);
    }

    // A car's body as it was one step before its front edge met the second joint: bottomed out
    // on the surface at 45 m/s, pressed down by its own downforce, free to pitch only.
    physics::Rigidbody* ScrapingBody() {
        GameObject* root = GameObject::Create("Car");
        root->transform().SetPosition({0, -39.2279091f, 165.285477f});
        root->transform().SetRotation(Quaternion(-0.112172179f, 0, 0, 0.993688822f));
        GameObject* shell = GameObject::Create("Body", &root->transform());
        shell->transform().SetLocalPosition({0, 0.15f, 0});
        auto* box = shell->AddComponent<physics::BoxCollider>();
        box->SetSize({1.7f, 0.8f, 3.8f});
        auto slick = std::make_shared<physics::PhysicMaterial>();
        slick->dynamicFriction = slick->staticFriction = 0;
        slick->frictionCombine = physics::PhysicMaterialCombine::Minimum;
        box->SetMaterial(slick);
        auto* body = root->AddComponent<physics::Rigidbody>();
        body->SetMass(1000);
        body->SetDrag(0.05f);
        body->SetAngularDrag(0.5f);
        body->SetConstraints(98);  // position x, rotation y and z frozen
        body->SetVelocity({0, 10.5010004f, 45.1192589f});
        body->SetAngularVelocity({-0.0259392858f, 0, 0});
        root->AddComponent<physics::ConstantForce>()->relativeForce = {0, -10000, 0};
        return body;
    }
};

TEST_F(MeshEdgeTest, BodySlidingOverTheJointsOfAStaticMeshKeepsItsSpeed) {
    LipSurface();
    physics::Rigidbody* body = ScrapingBody();
    for (int step = 0; step < 10; ++step) {
        Steps(1);
        // Caught on a joint, the contact would take the inner edge's normal and stop the body
        // dead (forward speed near 0 and the car thrown up).
        ASSERT_GT(body->velocity().z, 40) << "after step " << step;
        ASSERT_LT(body->velocity().y, 20) << "after step " << step;
    }
}

TEST_F(MeshEdgeTest, BodyStillRestsOnTheMeshFromAbove) {
    LipSurface();
    GameObject* box = Box("Box", {0, -39.5f, 164.4f}, {1, 1, 1}, 10);
    Steps(100);
    // Settled on the middle section's surface, neither through it nor pushed off it.
    const Vector3 p = box->transform().position();
    const Quaternion pitch = Quaternion::Euler(kLip[1].pitch, 0, 0);
    const Vector3 up = pitch * Vector3{0, 1, 0};
    const float height = Vector3::Dot(p - (kLip[1].center + up * 0.5f), up);
    EXPECT_NEAR(height, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test

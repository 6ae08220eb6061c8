#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using physics::WheelHit;

// What a wheel saw at the end of a short drive.
struct Seen {
    Vector3 point;
    Vector3 normal;
    Vector3 centre;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

// A slab 40 m wide and 60 m long with its top face through the origin, as a box collider or
// as the twelve triangles of the same box.
GameObject* Slab(bool asTriangles, const Quaternion& rotation) {
    const Vector3 half{20, 0.5f, 30};
    GameObject* slab = GameObject::Create("Slab");
    slab->transform().SetRotation(rotation);
    slab->transform().SetPosition(rotation * Vector3{0, -half.y, 0});
    if (!asTriangles) {
        slab->AddComponent<physics::BoxCollider>()->SetSize(half * 2);
        return slab;
    }
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(
            {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
    }
    // Two triangles per face, wound outward.
    const std::vector<int> faces = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                    2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    slab->AddComponent<physics::MeshCollider>()->SetMesh(corners, faces);
    return slab;
}

class WheelRayTest : public PhysicsFixture {
protected:
    // Drops a steering, accelerating car onto the ground and reports each wheel after a quarter
    // of a second (later, the solver's float noise grows with every contact).
    std::vector<Seen> Drive(const std::function<void()>& ground) {
        ground();
        Car car = MakeCar({0, 0.8f, 0});
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 6;
        car.wheels[2]->motorTorque = car.wheels[3]->motorTorque = 500;
        Steps(12);
        // The wheels cast from where the body stands before the step.
        std::vector<std::pair<Vector3, Vector3>> rays;
        const Vector3 up = car.root->transform().up();
        for (physics::WheelCollider* wheel : car.wheels) {
            rays.emplace_back(wheel->transform().TransformPoint(wheel->center) + up * wheel->radius,
                              up * -(wheel->suspensionDistance + 2 * wheel->radius));
        }
        Steps(1);
        std::vector<Seen> seen;
        for (std::size_t i = 0; i < car.wheels.size(); ++i) {
            physics::WheelCollider* wheel = car.wheels[i];
            WheelHit hit;
            EXPECT_TRUE(wheel->GetGroundHit(hit));
            Seen s{hit.point, hit.normal, {}, hit.forwardSlip, hit.sidewaysSlip};
            Quaternion spin;
            wheel->GetWorldPose(s.centre, spin);
            seen.push_back(s);
            // Bullet's own ray test along the same suspension ray meets the ground where the
            // wheel did (the ground stands still, so the step does not move it), to the float
            // noise of the wheel's contact, which is found from its suspension travel.
            const auto& [from, along] = rays[i];
            const physics::RaycastHit* ground = nullptr;
            const std::vector<physics::RaycastHit> hits =
                physics::Physics::RaycastAll(from, along.normalized(), along.magnitude());
            for (const physics::RaycastHit& h : hits) {
                if (h.rigidbody != car.body && ground == nullptr) {
                    ground = &h;
                }
            }
            if (ground == nullptr) {
                ADD_FAILURE() << "Bullet's ray test finds no ground under wheel " << i;
                continue;
            }
            EXPECT_EQ(ground->collider, hit.collider);
            ExpectNear(ground->point, hit.point, 5e-4f, "ray point");
            ExpectNear(ground->normal, hit.normal, 1e-4f, "ray normal");
        }
        return seen;
    }

    static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance,
                           const std::string& what) {
        EXPECT_NEAR(a.x, b.x, tolerance) << what;
        EXPECT_NEAR(a.y, b.y, tolerance) << what;
        EXPECT_NEAR(a.z, b.z, tolerance) << what;
    }
};

TEST_F(WheelRayTest, AWheelOnABoxSeesWhatItSeesOnTheSameBoxAsTriangles) {
    struct Case {
        const char* name;
        Quaternion rotation;
    };
    const Case cases[] = {
        {"level", Quaternion::identity()},
        {"rolled", Quaternion::Euler(0, 0, 7)},
        {"pitched", Quaternion::Euler(-3, 0, 0)},
        {"turned across", Quaternion::Euler(0, 90, 0)},
        {"pitched and turned", Quaternion::Euler(-2, 25, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Seen> box = Drive([&] { Slab(false, c.rotation); });
        Restart();
        const std::vector<Seen> triangles = Drive([&] { Slab(true, c.rotation); });
        Restart();
        ASSERT_EQ(box.size(), triangles.size());
        for (std::size_t i = 0; i < box.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(box[i].point, triangles[i].point, 1e-5f, "point");
            ExpectNear(box[i].normal, triangles[i].normal, 1e-5f, "normal");
            ExpectNear(box[i].centre, triangles[i].centre, 1e-5f, "wheel centre");
            EXPECT_NEAR(box[i].forwardSlip, triangles[i].forwardSlip, 1e-5f);
            EXPECT_NEAR(box[i].sidewaysSlip, triangles[i].sidewaysSlip, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace physics_test

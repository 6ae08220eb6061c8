/*
 * Builds scenes for physics tests out of plain GameObjects and advances them by hand. The builders
 * place each object first and then add its collider, with a Rigidbody only where the object is to
 * move. Steps talks straight to the current physics world, so a test decides exactly how many
 * fixed steps pass between its checks. ContactLog's lookups then read back what an object's
 * callbacks recorded, by the text label each entry was stored under.
 */
#include "tests/platform/physics/PhysicsFixture.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using engine::GameObject;
using engine::Vector3;

int ContactLog::Count(const std::string& what) const {
    int count = 0;
    for (const Entry& entry : entries) {
        count += entry.what == what ? 1 : 0;
    }
    return count;
}

// Walks backwards from the newest entry, so the first match is the latest one, and gives null if
// there is none. The pointer leads into the entries vector: a later callback that appends can
// reallocate it and leave the pointer dangling.
const ContactLog::Entry* ContactLog::Last(const std::string& what) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->what == what) {
            return &*it;
        }
    }
    return nullptr;
}

void PhysicsFixture::RegisterTypes(engine::ComponentRegistry& registry) {
    physics::RegisterPhysicsTypes(registry);
}

GameObject* PhysicsFixture::Box(const std::string& name, Vector3 position, Vector3 size,
                                float mass) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<physics::BoxCollider>()->SetSize(size);
    // Without a Rigidbody the collider stays static scenery, so a negative mass counts as static
    // just as 0 does.
    if (mass > 0) {
        object->AddComponent<physics::Rigidbody>()->SetMass(mass);
    }
    return object;
}

GameObject* PhysicsFixture::Sphere(const std::string& name, Vector3 position, float radius,
                                   float mass) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<physics::SphereCollider>()->SetRadius(radius);
    if (mass > 0) {
        object->AddComponent<physics::Rigidbody>()->SetMass(mass);
    }
    return object;
}

GameObject* PhysicsFixture::MeshGround(float halfSize) {
    GameObject* object = GameObject::Create("Ground");
    const float h = halfSize;
    // The index order makes both triangles face up: for 0, 2, 1 the cross product of the edges to
    // vertices 2 and 1 points along +y.
    object->AddComponent<physics::MeshCollider>()->SetMesh(
        {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 2, 1, 0, 3, 2});
    return object;
}

void PhysicsFixture::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        physics::PhysicsWorld::Current().Step();
    }
}

PhysicsFixture::Car PhysicsFixture::MakeCar(Vector3 position) {
    Car car;
    car.root = GameObject::Create("Car");
    car.root->transform().SetPosition(position);
    car.body = car.root->AddComponent<physics::Rigidbody>();
    car.body->SetMass(1000);
    GameObject* shell = GameObject::Create("Shell", &car.root->transform());
    shell->transform().SetLocalPosition({0, 0.5f, 0});
    shell->AddComponent<physics::BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
    // The order matters to callers, who pick wheels by index: 0 and 1 are at the front (+z), 2 and
    // 3 at the rear.
    const Vector3 mounts[] = {
        {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        GameObject* mount = GameObject::Create(names[i], &car.root->transform());
        mount->transform().SetLocalPosition(mounts[i]);
        auto* wheel = mount->AddComponent<physics::WheelCollider>();
        wheel->radius = 0.35f;
        wheel->suspensionDistance = 0.3f;
        wheel->suspensionSpring = {35000, 4500, 0.5f};
        car.wheels.push_back(wheel);
    }
    car.body->SetCenterOfMass({0, 0.2f, 0});
    return car;
}

float PhysicsFixture::SummedSlip(const physics::WheelCollider& wheel) {
    physics::WheelHit hit;
    // An airborne wheel yields 0, the same as a wheel that rolls without slipping, so a test that
    // needs contact must check for it separately.
    if (!wheel.GetGroundHit(hit)) {
        return 0;
    }
    return std::fabs(hit.forwardSlip) + std::fabs(hit.sidewaysSlip);
}

}  // namespace physics_test

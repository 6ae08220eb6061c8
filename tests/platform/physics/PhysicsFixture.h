#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Writes down every contact and trigger callback its object receives.
class ContactLog : public engine::Behaviour {
public:
    struct Entry {
        std::string what;
        physics::Collider* other = nullptr;
        physics::Collision collision;
    };
    std::vector<Entry> entries;

    int Count(const std::string& what) const;
    const Entry* Last(const std::string& what) const;

    void OnCollisionEnter(const physics::Collision& c) override {
        entries.push_back({"enter", c.collider, c});
    }
    void OnCollisionStay(const physics::Collision& c) override {
        entries.push_back({"stay", c.collider, c});
    }
    void OnCollisionExit(const physics::Collision& c) override {
        entries.push_back({"exit", c.collider, c});
    }
    void OnTriggerEnter(physics::Collider& other) override {
        entries.push_back({"triggerEnter", &other, {}});
    }
    void OnTriggerStay(physics::Collider& other) override {
        entries.push_back({"triggerStay", &other, {}});
    }
    void OnTriggerExit(physics::Collider& other) override {
        entries.push_back({"triggerExit", &other, {}});
    }
};

// A fresh engine with the physics types registered, and builders for test scenes.
class PhysicsFixture : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override;

    // A box; mass 0 makes it static scenery.
    engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                            float mass);
    engine::GameObject* Sphere(const std::string& name, engine::Vector3 position, float radius,
                               float mass);
    // A flat static mesh (two triangles) with its top at y = 0, centred on the origin.
    engine::GameObject* MeshGround(float halfSize);
    // Runs `count` fixed steps of the physics world directly.
    void Steps(int count);

    // A 1000 kg four-wheel car: body box well clear of the ground, wheels of radius 0.35 on a
    // 0.3 m suspension; the mounts sit 0.3 m above y = `groundY` + 0.35 + 0.15 at rest.
    struct Car {
        engine::GameObject* root = nullptr;
        physics::Rigidbody* body = nullptr;
        std::vector<physics::WheelCollider*>
            wheels;  // front left, front right, rear left, rear right
    };
    Car MakeCar(engine::Vector3 position);
    static float SummedSlip(const physics::WheelCollider& wheel);
};

}  // namespace physics_test

#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace physics {

class Collider;
class Rigidbody;

// One point of a contact, seen from the side that receives the callback.
struct ContactPoint {
    engine::Vector3 point;
    // Points away from the other collider, into this one.
    engine::Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative while the two overlap.
    float separation = 0;
};

// A contact between two solid colliders as handed to OnCollisionEnter/Stay/Exit. The pointers
// are valid for the duration of the callback.
struct Collision {
    // This side's own collider: the one of the receiving object (or of its body) that touches.
    Collider* thisCollider = nullptr;
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null when the other side is static
    engine::GameObject* gameObject = nullptr;
    engine::Transform* transform = nullptr;
    // The other side's velocity minus this side's velocity at the contact, both taken before the
    // step that resolved it: a car driving at 10 m/s along +z into a wall reads (0, 0, -10).
    engine::Vector3 relativeVelocity;
    // Total impulse the solver applied to this side (N·s), summed over the points.
    engine::Vector3 impulse;
    // Empty for OnCollisionExit, which still names both colliders.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace physics

#pragma once

#include "platform/engine/math/Vector3.h"

namespace physics {

class Collider;
class Rigidbody;

// What a ray or sphere cast met. A sphere cast that starts overlapping a collider reports it at
// distance 0 with the point on that collider nearest to the sphere's centre.
struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    // The body the collider belongs to, or null for static scenery.
    Rigidbody* rigidbody = nullptr;
};

// Whether a query meets trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace physics

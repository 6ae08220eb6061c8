#pragma once

// Private to platform/physics (uses Bullet through WorldState.h).

#include "platform/physics/WorldState.h"

namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace physics::detail {

// Brings the simulation in line with the components before a step or a query: rebuilds the
// shapes and bodies that changed, then moves kinematic bodies, bodies whose transform was set
// by code, triggers riding on bodies and moved static colliders to their transforms.
void PrepareWorld(WorldState& state);

// After a step: holds frozen axes and writes the poses of moving dynamic bodies to their
// transforms.
void WriteBackPoses(WorldState& state);

// Mass, damping, freeze factors and gravity of a built body, without rebuilding it.
void ApplyBodySettings(WorldState& state, BodyRecord& body);

// The enabled Rigidbody nearest above a collider (on its own object first), or null.
Rigidbody* NearestBody(const Collider& collider);

btTransform BodyFrame(const BodyRecord& body, const engine::Vector3& position,
                      const engine::Quaternion& rotation);

}  // namespace physics::detail

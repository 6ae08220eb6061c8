#pragma once

// Private to platform/physics (uses Bullet through WorldState.h).

#include <cstdint>

#include "platform/physics/WorldState.h"

namespace physics::detail {

// The wheel colliders' part of a fixed step, run before the simulation advances so that their
// forces are integrated in the same step as gravity and contacts.
struct WheelStepper {
    static void Step(WorldState& state, float dt);
    // Shares of the body's mass that make the wheels' loads balance about the centre of mass.
    static void UpdateSprungMasses(BodyRecord& body);

private:
    static void StepWheel(WorldState& state, BodyRecord& body, WheelCollider& wheel,
                          std::uint32_t layer, float dt);
};

}  // namespace physics::detail

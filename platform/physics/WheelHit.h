#pragma once

#include "platform/engine/math/Vector3.h"

namespace physics {

class Collider;

// Where a grounded wheel touches, and how it slips there.
struct WheelHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    // Suspension force (N), the load the friction scales with.
    float force = 0;
    // The wheel's rolling direction and its axle direction, both in the ground plane.
    engine::Vector3 forwardDir;
    engine::Vector3 sidewaysDir;
    // (v_forward - spin * radius) / max(|v_forward|, 1 m/s): negative while driving, positive
    // while braking, 1 for a locked wheel.
    float forwardSlip = 0;
    // v_sideways / max(|v_forward|, 1 m/s).
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

}  // namespace physics

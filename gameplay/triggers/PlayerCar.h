#pragma once

#include "gameplay/car/RearWheelDrive.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

// The player's car that owns a collider, found on the collider's object or above it; null for
// traffic, debris and everything else.
inline RearWheelDrive* PlayerCar(physics::Collider& other) {
    return other.gameObject().GetComponentInParent<RearWheelDrive>();
}

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The car's damage. Until dents and falling parts exist it keeps the switches the run sets and
// the impacts it was handed.
class CarDamageController final : public engine::Behaviour {
public:
    void DisableColliders() { collidersEnabled = false; }
    void EnableColliders() { collidersEnabled = true; }
    void EnableCollislions() { collisionsEnabled = true; }
    void AddCollisionVector(engine::Vector3 relativeVelocity) {
        ++impacts;
        lastImpact = relativeVelocity;
    }

    bool collidersEnabled = true;
    bool collisionsEnabled = false;
    int impacts = 0;
    engine::Vector3 lastImpact;
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A zone that ends the attempt: a hard reset reloads the level, a soft one ends the run where
// the car is.
class TriggerReset final : public engine::Behaviour {
public:
    bool hardReset = false;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game

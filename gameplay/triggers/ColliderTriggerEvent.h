#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/PersistentEvent.h"

namespace game {

// A once-only hook on the player's car entering and leaving a volume.
class ColliderTriggerEvent final : public engine::Behaviour {
public:
    engine::PersistentEvent OnTriggerEnterEvent;
    engine::PersistentEvent OnTriggerExitEvent;
    bool wasEnter = false;
    bool wasExit = false;

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;
};

}  // namespace game

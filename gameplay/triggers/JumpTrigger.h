#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/PersistentEvent.h"

namespace game {

// The take-off point. One flag is shared by every jump trigger, so only the first take-off of
// a scene raises an event; each scene start clears it.
class JumpTrigger final : public engine::Behaviour {
public:
    static inline bool isTriggered = false;

    engine::PersistentEvent OnTriggeredEvent;

    void Start() override { isTriggered = false; }
    void TriggerNow();
};

}  // namespace game

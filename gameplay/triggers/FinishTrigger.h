#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

// The finish zone: `done` is true while the player's car is inside, so at the end of a run it
// tells whether the car came to rest there.
class FinishTrigger final : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> endPosTrans;
    bool done = false;

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;
};

}  // namespace game

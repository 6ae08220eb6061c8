#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "progression/debug/DebugController.h"

namespace engine {
class GameObject;
}

namespace game {

// Switches scene objects on and off with one debug flag, whether or not debug mode is on. It
// follows changes of the flag (and the panel's replay of every flag at its start) from its
// creation on; until then its objects keep their scene state.
class DebugValueChecker final : public engine::Behaviour {
public:
    DebugValueType debugValue = DebugValueType::HUD_ENABLED;
    std::vector<engine::Handle<engine::GameObject>> objects;
    engine::PersistentEvent EnableEvent;
    engine::PersistentEvent DisableEvent;

    void Awake() override;

private:
    void OnDebugValueChanged(DebugValueType type, bool value);

    engine::Event<DebugValueType, bool>::Connection changed_;
};

}  // namespace game

/*
 * Listens to the shared flag event, filters it to one flag, and passes the value to its objects
 * and then to the matching persistent event.
 */
#include "progression/debug/DebugValueChecker.h"

#include "platform/engine/GameObject.h"

namespace game {

void DebugValueChecker::Awake() {
    // Connected in Awake because the panel replays the flags from its Start, and a later
    // connection could miss that.
    changed_ = DebugController::DebugValueChangedEvent.Connect(
        [this](DebugValueType type, bool value) { OnDebugValueChanged(type, value); });
}

void DebugValueChecker::OnDebugValueChanged(DebugValueType type, bool value) {
    if (type != debugValue) {
        return;
    }
    for (const engine::Handle<engine::GameObject>& handle : objects) {
        if (engine::GameObject* object = handle.get()) {
            object->SetActive(value);
        }
    }
    if (value) {
        EnableEvent.Invoke();
    } else {
        DisableEvent.Invoke();
    }
}

}  // namespace game

#include "progression/debug/DebugController.h"

namespace game {

bool DebugController::GetDebugValue(DebugValueType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < debugValues.size() && debugValues[index];
}

void DebugController::SetDebugValue(DebugValueType type, bool value) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= debugValues.size() || debugValues[index] == value) {
        return;
    }
    debugValues[index] = value;
    DebugValueChangedEvent.Raise(type, value);
}

}  // namespace game

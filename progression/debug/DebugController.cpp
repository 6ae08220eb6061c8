/*
 * Holds the debug flags and the debug mode as shared static state and announces changes through
 * two events. The setters stay silent when nothing changes, whereas `Init` announces everything so
 * that a new scene's listeners catch up.
 */
#include "progression/debug/DebugController.h"

namespace game {

bool DebugController::GetDebugValue(DebugValueType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kFlagCount && debugValues[index];
}

void DebugController::SetDebugValue(DebugValueType type, bool value) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= kFlagCount || debugValues[index] == value) {
        return;
    }
    debugValues[index] = value;
    DebugValueChangedEvent.Raise(type, value);
}

void DebugController::Init(const Flags* defaults) {
    if (!isDefaultValuesReady) {
        debugValues = defaults != nullptr ? *defaults : kDefaultFlags;
        isDefaultValuesReady = true;
    }
    // Written directly because `ChangeDebugState` would announce nothing if the mode were already
    // off.
    IsDebugEnabled = false;
    DebugStateChangedEvent.Raise(false);
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        DebugValueChangedEvent.Raise(static_cast<DebugValueType>(i), debugValues[i]);
    }
}

void DebugController::ChangeDebugState(bool enabled) {
    if (enabled == IsDebugEnabled) {
        return;
    }
    IsDebugEnabled = enabled;
    DebugStateChangedEvent.Raise(enabled);
}

}  // namespace game

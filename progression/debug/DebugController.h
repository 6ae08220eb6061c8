#pragma once

#include <array>

#include "platform/engine/Event.h"

namespace game {

enum class DebugValueType {
    MARKETING_BUILD = 0,
    HUD_ENABLED = 1,
    TELEPORT_ENABLED = 2,
    LENGTH = 3
};

// The process-wide debug mode and flags.
class DebugController {
public:
    static inline bool IsDebugEnabled = false;
    static inline engine::Event<DebugValueType, bool> DebugValueChangedEvent;

    static bool GetDebugValue(DebugValueType type);
    // Ignored for LENGTH and when the value does not change.
    static void SetDebugValue(DebugValueType type, bool value);

private:
    static inline std::array<bool, 3> debugValues{};
};

}  // namespace game

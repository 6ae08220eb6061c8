#pragma once

#include <cstdint>

namespace game {

enum class DebugValueType : std::int32_t {
    MARKETING_BUILD = 0,
    HUD_ENABLED = 1,
    TELEPORT_ENABLED = 2,
    LENGTH = 3
};

// The debug flags. Until the debug panel exists every flag is off.
class DebugController {
public:
    static bool GetDebugValue(DebugValueType) { return false; }
    static bool IsDebugEnabled() { return false; }
};

}  // namespace game

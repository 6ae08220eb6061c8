#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/Event.h"

namespace game {

enum class DebugValueType {
    MARKETING_BUILD = 0,
    HUD_ENABLED = 1,
    TELEPORT_ENABLED = 2,
    LENGTH = 3
};

// The process-wide debug mode and the three debug flags. Nothing here is stored on the device:
// the flags start at the debug panel's defaults at the first scene start of the process and keep
// what the panel sets until the process ends; debug mode is decided again in every scene from
// the remote switch. Readers of a flag that should act only in debug mode test IsDebugEnabled
// themselves. Main thread only.
class DebugController {
public:
    static constexpr std::size_t kFlagCount = static_cast<std::size_t>(DebugValueType::LENGTH);
    using Flags = std::array<bool, kFlagCount>;
    // MARKETING_BUILD off, HUD_ENABLED on, TELEPORT_ENABLED off.
    static constexpr Flags kDefaultFlags = {false, true, false};

    // All off until the first Init of the process.
    static inline Flags debugValues{};
    static inline bool IsDebugEnabled = false;
    // The first Init has copied the defaults in.
    static inline bool isDefaultValuesReady = false;
    static inline engine::Event<DebugValueType, bool> DebugValueChangedEvent;
    static inline engine::Event<bool> DebugStateChangedEvent;

    // False for LENGTH; does not look at IsDebugEnabled.
    static bool GetDebugValue(DebugValueType type);
    // Ignored for LENGTH and when the value does not change.
    static void SetDebugValue(DebugValueType type, bool value);
    // The first call of the process takes the defaults (null: kDefaultFlags). Every call then
    // switches debug mode off and announces it, and announces each flag's current value in
    // order, so that objects switched by a flag match it.
    static void Init(const Flags* defaults);
    // Stores and announces a change of debug mode.
    static void ChangeDebugState(bool enabled);
};

}  // namespace game

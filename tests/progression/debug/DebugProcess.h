#pragma once

#include "progression/debug/DebugController.h"
#include "progression/utils/ApplicationPauseHelper.h"

namespace debug_test {

// The debug flags, debug mode and the pause flag as a fresh process has them.
inline void ResetDebugProcess() {
    game::DebugController::debugValues = {};
    game::DebugController::IsDebugEnabled = false;
    game::DebugController::isDefaultValuesReady = false;
    game::ApplicationPauseHelper::SetPauseState(false);
}

}  // namespace debug_test

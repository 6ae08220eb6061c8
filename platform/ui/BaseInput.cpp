/*
 * Hands out the input system's touches, or an empty list while disabled.
 */
#include "platform/ui/BaseInput.h"

#include "platform/input/InputSystem.h"

namespace ui {

std::vector<input::Touch> BaseInput::touches() const {
    if (!enabled()) {
        return {};
    }
    return input::InputSystem::Instance().touches();
}

}  // namespace ui

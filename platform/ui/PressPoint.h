#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace ui {

// Where a finger can press `control` so that the press reaches it: the screen point whose
// topmost raycast target hands clicks to `control` (the target itself or its nearest ancestor
// with a click handler). The centre is tried first, then a grid over the control's rectangle,
// so a control partly covered by another is still pressed on its free part. Empty when the
// control is not on a canvas, off the screen or covered everywhere.
std::optional<engine::Vector2> FindPressPoint(engine::GameObject& control);

}  // namespace ui

#pragma once

#include "platform/engine/math/Vector2.h"

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer on the screen. Positions are screen pixels with the origin at the lower-left
// corner, y up.
struct Touch {
    int fingerId = 0;
    engine::Vector2 position;
    engine::Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Both can hold in one frame when a press and its release arrive together.
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace input

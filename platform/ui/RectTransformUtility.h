#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace ui {

class RectTransform;

// Conversions between screen points and canvas elements. Canvas elements live in the screen's
// pixel space, so these need no camera.
class RectTransformUtility {
public:
    // The screen point in the element's local space (origin at its pivot); empty when the
    // element is scaled flat.
    static std::optional<engine::Vector2> ScreenPointToLocalPointInRectangle(
        const RectTransform& rect, engine::Vector2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect,
                                             engine::Vector2 screenPoint);
    static engine::Vector2 WorldToScreenPoint(const engine::Vector3& world);
    // The element's centre on the screen.
    static engine::Vector2 ScreenCenter(const RectTransform& rect);
    // A viewport point (0 to 1 across the screen) as a position in a canvas relative to the
    // canvas's pivot.
    static engine::Vector2 ViewportToCanvasPosition(const RectTransform& canvasRect,
                                                    engine::Vector2 viewport);
};

}  // namespace ui

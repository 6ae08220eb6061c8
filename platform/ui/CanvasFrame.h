#pragma once

#include <algorithm>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// An element's rectangle on the screen: a point at (u, v) of the rectangle (0..1 each way)
// lands at origin + across * u + upward * v, whatever the element's rotation and scale.
struct CanvasFrame {
    engine::Vector2 origin;
    engine::Vector2 across;
    engine::Vector2 upward;
    Rect local;

    static CanvasFrame Of(const RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        CanvasFrame frame;
        frame.origin = {corners[0].x, corners[0].y};
        frame.across = engine::Vector2{corners[3].x, corners[3].y} - frame.origin;
        frame.upward = engine::Vector2{corners[1].x, corners[1].y} - frame.origin;
        frame.local = rect.rect();
        return frame;
    }

    engine::Vector2 At(float u, float v) const { return origin + across * u + upward * v; }
    // A point in the element's own units (relative to its pivot).
    engine::Vector2 Local(float x, float y) const {
        return At((x - local.x) / std::max(local.width, 1e-6f),
                  (y - local.y) / std::max(local.height, 1e-6f));
    }
    float pixelsPerUnitX() const { return across.magnitude() / std::max(local.width, 1e-6f); }
    float pixelsPerUnitY() const { return upward.magnitude() / std::max(local.height, 1e-6f); }
};

}  // namespace ui

/*
 * Provides the rectangle type and the axis access that let layout code handle width and height
 * with one routine.
 */
#pragma once

#include "platform/engine/math/Vector2.h"

namespace ui {

// The values double as the axis index passed to AxisOf.
enum class Axis { Horizontal = 0, Vertical = 1 };

// Returns a reference, so callers can assign a single component; any index other than 0 means y.
inline float& AxisOf(engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// An axis-aligned rectangle: the lower-left corner and a size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    engine::Vector2 min() const { return {x, y}; }
    engine::Vector2 max() const { return {x + width, y + height}; }
    engine::Vector2 size() const { return {width, height}; }
    engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so two touching rectangles both contain a point on their
    // shared edge.
    bool Contains(engine::Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace ui

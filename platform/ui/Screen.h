#pragma once

#include "platform/engine/math/Vector2.h"

namespace ui {

// The size and density of the surface the canvases cover: a portrait phone until the window or
// a test sets it. Screen points have their origin at the lower-left corner, y up.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi);
    static void Reset();
    // Grows with every change, so canvases notice a new size when they are next asked.
    static int version();

    static engine::Vector2 size();
    static engine::Vector2 ScreenToViewportPoint(engine::Vector2 screen);
    static engine::Vector2 ViewportToScreenPoint(engine::Vector2 viewport);
};

}  // namespace ui

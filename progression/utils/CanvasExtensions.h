#pragma once

#include "platform/engine/math/Vector2.h"

namespace render {
class Camera;
}
namespace ui {
class RectTransform;
}

namespace game {

class CanvasExtensions {
public:
    // A screen point as a position in the canvas's own rectangle, measured from its pivot. The
    // camera's picture size stands for the screen; without a camera the device screen is used.
    static engine::Vector2 ScreenToCanvas(const ui::RectTransform& canvas,
                                          engine::Vector2 screenPosition,
                                          const render::Camera* camera = nullptr);
};

}  // namespace game

/*
 * Scales a screen point to a fraction of the picture, then to canvas units from the pivot.
 */
#include "progression/utils/CanvasExtensions.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

engine::Vector2 CanvasExtensions::ScreenToCanvas(const ui::RectTransform& canvas,
                                                 engine::Vector2 screenPosition,
                                                 const render::Camera* camera) {
    const float width =
        static_cast<float>(camera != nullptr ? camera->pixelWidth() : device::Screen::width());
    const float height =
        static_cast<float>(camera != nullptr ? camera->pixelHeight() : device::Screen::height());
    // A zero width or height gives 0 instead of a division by zero.
    const engine::Vector2 viewport{width > 0 ? screenPosition.x / width : 0,
                                   height > 0 ? screenPosition.y / height : 0};
    const ui::Rect rect = canvas.rect();
    const engine::Vector2 pivot = canvas.pivot();
    // With x at 540 of 1080 the fraction is 0.5; on a canvas 800 wide that is 400, less 400 for a
    // centred pivot, so 0.
    return {viewport.x * rect.width - rect.width * pivot.x,
            viewport.y * rect.height - rect.height * pivot.y};
}

}  // namespace game

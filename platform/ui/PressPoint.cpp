/*
 * Searches a control's rectangle for a screen point where a press would arrive at that control.
 * Candidate points are taken in local space, projected to the screen and tested with a real
 * raycast; the first that passes is returned.
 */
#include "platform/ui/PressPoint.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

namespace {

// Points per side of the grid tried after the centre.
constexpr int kGrid = 5;

bool Reaches(engine::GameObject& control, engine::Vector2 point) {
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(device::Screen::width()) ||
        point.y > static_cast<float>(device::Screen::height())) {
        return false;
    }
    const std::optional<RaycastResult> hit = GraphicRaycaster::Raycast(point);
    // Comparing the nearest click handler, not the hit object, accepts a hit on a button's label
    // but refuses one on a nested control that handles clicks itself.
    return hit && hit->gameObject != nullptr &&
           ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit->gameObject) == &control;
}

}  // namespace

std::optional<engine::Vector2> FindPressPoint(engine::GameObject& control) {
    const RectTransform* rect = RectTransform::Of(control);
    if (rect == nullptr || !control.activeInHierarchy()) {
        return std::nullopt;
    }
    // A placement still waiting has to reach the transform before points are converted through it.
    rect->Settle();
    const Rect local = rect->rect();
    auto screenAt = [&](float u, float v) {
        return RectTransformUtility::WorldToScreenPoint(rect->transform().TransformPoint(
            {local.x + local.width * u, local.y + local.height * v, 0}));
    };
    if (const engine::Vector2 centre = screenAt(0.5f, 0.5f); Reaches(control, centre)) {
        return centre;
    }
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            // Uses cell centres, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side, starting with the row
            // at the rectangle's low y edge.
            const engine::Vector2 point =
                screenAt((column + 0.5f) / kGrid, (row + 0.5f) / kGrid);
            if (Reaches(control, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ui

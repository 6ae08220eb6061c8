/*
 * Converts between screen pixels and the local space of canvas elements. A screen point is taken
 * as a world point at z 0, so the element's own transform does all the work and no projection is
 * involved. The hit test builds on the point conversion and fails when that yields nothing.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

std::optional<engine::Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, engine::Vector2 screenPoint) {
    // The Transform is read directly below, so a placement still pending from data has to be
    // applied first.
    rect.Settle();
    const engine::Vector3 local =
        rect.transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return std::nullopt;
    }
    return engine::Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        engine::Vector2 screenPoint) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

engine::Vector2 RectTransformUtility::WorldToScreenPoint(const engine::Vector3& world) {
    return {world.x, world.y};
}

engine::Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    rect.Settle();
    const engine::Vector2 c = rect.rect().center();
    return WorldToScreenPoint(rect.transform().TransformPoint({c.x, c.y, 0}));
}

engine::Vector2 RectTransformUtility::ViewportToCanvasPosition(const RectTransform& canvasRect,
                                                               engine::Vector2 viewport) {
    const engine::Vector2 size = canvasRect.size();
    // A canvas-driven rectangle counts as centred whatever its own pivot says: at 1080 by 1920,
    // viewport (1, 0) becomes (540, -960).
    const engine::Vector2 pivot =
        canvasRect.drivingCanvas() ? engine::Vector2{0.5f, 0.5f} : canvasRect.pivot();
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

}  // namespace ui

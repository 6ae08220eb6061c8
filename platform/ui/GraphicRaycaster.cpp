/*
 * Finds the graphic under a screen point by walking each canvas's object tree depth first. The
 * point is converted to the root's space once, then carried into each child's space on the way
 * down, together with a size computed from the parent's. Whether groups let hits through is passed
 * down in the same way. The first hit ends the walk, both within a canvas and across canvases.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

using engine::Vector2;
using engine::Vector3;

// A group that ignores its parents can block again inside a branch that does not, so Visit still
// walks the children when this returns false.
bool Blocks(const RectTransform& rect, bool inherited) {
    const CanvasGroup* group = rect.group();
    if (group == nullptr || !group->enabled()) {
        return inherited;
    }
    return group->ignoreParentGroups ? group->blocksRaycasts : inherited && group->blocksRaycasts;
}

// Brings a point from the parent's space into the element's, undoing its local placement.
bool IntoLocal(const engine::Transform& t, Vector3& point) {
    // Undoes translation, then rotation, then scale, the reverse of how they are applied.
    // Unrotated at position 100 with scale 2, a parent x of 110 becomes 5.
    Vector3 d = point - t.localPosition();
    const engine::Quaternion& q = t.localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) {
        d = engine::Quaternion::Inverse(q) * d;
    }
    const Vector3& s = t.localScale();
    if (s.x == 1 && s.y == 1) {
        point = d;
        return true;
    }
    // An element flattened to nothing cannot be hit, and dividing by its scale would be
    // meaningless; the caller skips its whole branch.
    if (s.x == 0 || s.y == 0) {
        return false;
    }
    point = {d.x / s.x, d.y / s.y, d.z};
    return true;
}

// Children are visited last to first and before the element itself, so the first hit is the
// topmost one.
Graphic* Visit(const engine::GameObject& object, const RectTransform& rect, const Vector3& point,
               Vector2 size, bool inheritedBlocks) {
    const bool blocks = Blocks(rect, inheritedBlocks);
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const engine::GameObject& child = **it;
        if (!child.activeSelf()) {
            continue;
        }
        const RectTransform* childRect = RectTransform::Of(child);
        // An object without a rectangle hides its descendants from the search as well.
        if (childRect == nullptr || (childRect->graphic() == nullptr && child.children().empty())) {
            continue;
        }
        childRect->Settle();
        Vector3 local = point;
        if (!IntoLocal(child.transform(), local)) {
            continue;
        }
        const Vector2 aMin = childRect->anchorMin();
        const Vector2 aMax = childRect->anchorMax();
        const Vector2 delta = childRect->sizeDelta();
        // Anchors are fractions of the parent's size and the delta is added on top: in a parent
        // 800 wide, anchors 0.25 and 0.75 with delta -20 give 380. Equal anchors leave just the
        // delta.
        const Vector2 childSize{size.x * (aMax.x - aMin.x) + delta.x,
                                size.y * (aMax.y - aMin.y) + delta.y};
        // Children are tried before the parent's own bounds are checked, so a child sticking out
        // of its parent can still be hit.
        if (Graphic* hit = Visit(child, *childRect, local, childSize, blocks)) {
            return hit;
        }
    }
    Graphic* graphic = rect.graphic();
    if (graphic == nullptr || !blocks || !graphic->raycastTarget || !graphic->enabled()) {
        return nullptr;
    }
    // The local origin lies at the pivot, so a width of 100 with pivot 0.5 spans -50 to 50, edges
    // included. A rectangle with a driving canvas is measured from its centre, whatever its own
    // pivot.
    const Vector2 pivot = rect.drivingCanvas() != nullptr ? Vector2{0.5f, 0.5f} : rect.pivot();
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    if (point.x >= x0 && point.x <= x0 + size.x && point.y >= y0 && point.y <= y0 + size.y) {
        return graphic;
    }
    return nullptr;
}

}  // namespace

std::optional<RaycastResult> GraphicRaycaster::Raycast(const Canvas& canvas, Vector2 screenPoint) {
    const engine::GameObject& root = canvas.gameObject();
    const RectTransform* rect = canvas.rectTransform();
    if (rect == nullptr || !root.activeInHierarchy()) {
        return std::nullopt;
    }
    const Vector2 size = canvas.size();
    // Only the root needs the full inverse transform; below it, each step undoes one local
    // placement.
    const Vector3 local = root.transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    if (Graphic* hit = Visit(root, *rect, local, size, true)) {
        return RaycastResult{hit, &hit->gameObject(), const_cast<Canvas*>(&canvas)};
    }
    return std::nullopt;
}

std::optional<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) {
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        if (auto hit = Raycast(*canvas, screenPoint)) {
            return hit;
        }
    }
    return std::nullopt;
}

}  // namespace ui

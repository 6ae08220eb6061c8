/*
 * Scrolls by moving the content's local position and derives the normalised position from the two
 * rectangles on each request, so no scroll offset is stored. A drag records its starting point and
 * content position in OnBeginDrag, places the content from these in OnDrag, then clamps it through
 * the same normalised position that callers use. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

namespace {
struct Extent {
    float min = 0, size = 0;
};

// The content's extent along an axis in the viewport's space.
Extent ContentExtent(const RectTransform& content, int axis) {
    const Rect r = content.rect();
    const engine::Vector3 position = content.localPosition();
    const float scale = content.transform().localScale()[axis];
    // The content's position is its pivot seen from the viewport's pivot, so adding the scaled
    // lower edge gives that edge in viewport space. With height 400, a centred pivot, scale 1 and
    // position 50, min is 50 - 200 = -150.
    return {position[axis] + AxisOf(r.min(), axis) * scale, AxisOf(r.size(), axis) * scale};
}
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) {
        return v;
    }
    return RectTransform::Of(gameObject());
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (c == nullptr || v == nullptr) {
        return 0;
    }
    const Extent content = ContentExtent(*c, axis);
    const Rect viewRect = v->rect();
    const float viewMin = AxisOf(viewRect.min(), axis);
    const float viewSize = AxisOf(viewRect.size(), axis);
    // Content that fits has no hidden part to divide by, so the answer is just one end or the
    // other.
    if (content.size <= viewSize) {
        return viewMin > content.min ? 1.0f : 0.0f;
    }
    // A view from -100 with size 200 over content from -400 with size 600 gives 300 / 400 = 0.75.
    return (viewMin - content.min) / (content.size - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const Extent content = ContentExtent(*c, axis);
    const Rect viewRect = v->rect();
    const float hidden = content.size - AxisOf(viewRect.size(), axis);
    // The inverse of NormalizedPosition: 0.75 with 400 hidden and a view edge at -100 puts the
    // content's edge at -400. The value is not clamped here. For content smaller than the view
    // `hidden` is negative, and 0 and 1 still align the lower and upper edges.
    const float wantedMin = AxisOf(viewRect.min(), axis) - value * hidden;
    engine::Vector3 position = c->localPosition();
    position[axis] += wantedMin - content.min;
    c->SetLocalPosition(position);
}

engine::Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

bool ScrollRect::Scrollable(int axis) const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    return c != nullptr && v != nullptr && (axis == 0 ? horizontal : vertical) &&
           ContentExtent(*c, axis).size > AxisOf(v->rect().size(), axis);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (c == nullptr || v == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // Measured from the press, not the current position, so the distance covered before the drag
    // began is included in the first move.
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.pressPosition);
    if (!local) {
        return;
    }
    dragStartPointer_ = *local;
    dragStartContent_ = c->localPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!dragging_ || c == nullptr || v == nullptr) {
        return;
    }
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position);
    if (!local) {
        return;
    }
    const engine::Vector2 moved = *local - dragStartPointer_;
    // Each move starts again from the recorded position, so rounding does not add up and the
    // content stays under the finger after it returns from beyond an edge.
    engine::Vector3 position = dragStartContent_;
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollable(axis)) {
            position[axis] += AxisOf(moved, axis);
        }
    }
    c->SetLocalPosition(position);
    // Clamping comes after the move because NormalizedPosition reads where the content is now.
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollable(axis)) {
            SetNormalizedPosition(engine::Mathf::Clamp01(NormalizedPosition(axis)), axis);
        }
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace ui

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerHandlers.h"

namespace ui {

class RectTransform;

// A view onto a content rectangle larger than itself. The normalised position of an axis is 0
// when the content's lower (or left) edge meets the viewport's and 1 when its upper (or right)
// edge does. The content is a direct child of the viewport, which is the scroll view's own
// rectangle unless set. Dragging moves the content with the pointer along the enabled axes and
// stops it at the content's edges.
class ScrollRect final : public engine::Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    engine::Handle<RectTransform> content;
    engine::Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    float NormalizedPosition(int axis) const;
    bool Scrollable(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    RectTransform* view() const;

    engine::Vector2 dragStartPointer_;
    engine::Vector3 dragStartContent_;
    bool dragging_ = false;
};

}  // namespace ui

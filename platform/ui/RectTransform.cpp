/*
 * Derives a rectangle's size and position from its parent, its anchors, its size delta and its
 * pivot. Sizes are computed on each request by climbing the parents, up to a rectangle driven by a
 * canvas, while the position is stored in the transform. A placement may wait until it is first
 * needed, so position reads settle it first. Setters that move the anchor reference save the
 * anchored position, change the field and write the position back, then report a new size where
 * there may be one.
 */
#include "platform/ui/RectTransform.h"

#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

RectTransform* RectTransform::Of(const engine::GameObject& object) {
    // The class is final and its type information is emitted once, with its first virtual
    // function, so comparing addresses is exact and spares a name comparison per component.
    const std::type_info& wanted = typeid(RectTransform);
    for (const auto& component : object.components()) {
        const engine::Component& candidate = *component;
        if (&typeid(candidate) == &wanted) {
            return static_cast<RectTransform*>(component.get());
        }
    }
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    engine::GameObject* parent = gameObject().parent();
    return parent != nullptr ? Of(*parent) : nullptr;
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->size() : Vector2{};
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const engine::GameObject* object = &gameObject(); object != nullptr;
         object = object->parent()) {
        // The climb does not stop at the first match, so with nested canvases the outermost one is
        // returned.
        if (const RectTransform* rt = Of(*object); rt != nullptr && rt->drivingCanvas_) {
            found = rt->drivingCanvas_;
        }
    }
    return found;
}

Vector2 RectTransform::size() const {
    if (drivingCanvas_ != nullptr) {
        return drivingCanvas_->size();
    }
    const Vector2 ps = parentSize();
    // Anchors that coincide make the size delta the size itself. Anchors at 0 and 1 under a parent
    // 200 wide, with a delta of -20, give 180. Without a parent rectangle the delta alone remains.
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The rectangle is relative to the pivot: size 100 by 40 with a centred pivot starts at (-50,
// -20). Under a driving canvas the stored pivot is ignored and the centre is used.
Rect RectTransform::rect() const {
    const Vector2 s = size();
    const Vector2 p = drivingCanvas_ != nullptr ? Vector2{0.5f, 0.5f} : pivot_;
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

// Gives the point in the parent's space from which the anchored position is measured. For
// stretched anchors the pivot selects the point between them: anchors 0 and 1 with pivot 0.5 refer
// to the parent's middle.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return {};
    }
    const Rect pr = parent->rect();
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

// Requires a waiting placement, since it reads the value unchecked. It is const because getters
// trigger it.
void RectTransform::ApplyPlacement() const {
    const Vector2 position = *placement_;
    placement_.reset();
    const_cast<RectTransform*>(this)->SetAnchoredPosition(position);
}

Vector2 RectTransform::anchoredPosition() const {
    Settle();
    const Vector3 local = transform().localPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // A newer position replaces one still waiting; left in place, the old one would overwrite it
    // at the next settle.
    placement_.reset();
    const Vector2 reference = AnchorReference();
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({reference.x + position.x, reference.y + position.y, local.z});
}

Vector3 RectTransform::localPosition() const {
    Settle();
    return transform().localPosition();
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    placement_.reset();
    transform().SetLocalPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(anchorMin_, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    // Has to be read before the anchors change, because it is measured from the reference they
    // define. Written back afterwards, it moves the local position along with the new reference.
    const Vector2 position = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(position);
    DimensionsChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) {
        return;
    }
    const Vector2 position = anchoredPosition();
    pivot_ = value;
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) {
        return;
    }
    // Growing moves the anchor reference of stretched anchors, never the anchored position.
    const Vector2 position = anchoredPosition();
    sizeDelta_ = value;
    SetAnchoredPosition(position);
    DimensionsChanged();
}

// Solves the size formula for the delta: for a width of 150 with anchors 0 and 1 under a parent of
// 200, the delta becomes -50. The other axis keeps its delta.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    AxisOf(delta, a) =
        size - AxisOf(parentSize(), a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a));
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Settle();
    const Rect r = rect();
    const engine::Transform& t = transform();
    // The corners run from lower left to upper left, upper right and lower right, in the
    // rectangle's own orientation.
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::DimensionsChanged() {
    if (graphic_ != nullptr) {
        graphic_->OnRectTransformDimensionsChange();
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::Awake() {
    if (Canvas* own = GetComponent<Canvas>()) {
        own->Adopt(*this);
    }
    // From here on, code that reads the transform directly also sees the placed position.
    Settle();
}

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// An element that leaves changes the totals of the group above it, just as one that joins does.
void RectTransform::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace ui

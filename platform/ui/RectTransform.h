#pragma once

#include <array>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace ui {

class Canvas;
class CanvasGroup;
class Graphic;

// The rectangle of a canvas element, beside the object's Transform. The Transform's local
// position stays the one truth for where the element is (the pivot, relative to the parent's
// pivot), so code that moves the Transform moves the element; the anchored position is a view
// of it relative to the anchors. The size follows the parent's size through the anchors plus
// `sizeDelta`; the rectangle of a root canvas is the canvas's own size.
//
// Scene data places an element with "anchoredPosition", zero when the data gives none (the
// pivot on the anchors, as for an element made in a scene tool); the placement is applied once,
// when the element is first awake or first asked about its position, whichever comes first, so
// it wins over a "position" of the object in data.
class RectTransform final : public engine::Behaviour {
public:
    engine::Vector2 anchorMin() const { return anchorMin_; }
    engine::Vector2 anchorMax() const { return anchorMax_; }
    engine::Vector2 pivot() const { return pivot_; }
    engine::Vector2 sizeDelta() const { return sizeDelta_; }
    // These keep the anchored position, as scene tools do.
    void SetAnchorMin(engine::Vector2 value);
    void SetAnchorMax(engine::Vector2 value);
    void SetAnchors(engine::Vector2 min, engine::Vector2 max);
    void SetPivot(engine::Vector2 value);
    void SetSizeDelta(engine::Vector2 value);

    engine::Vector2 anchoredPosition() const;
    void SetAnchoredPosition(engine::Vector2 position);
    engine::Vector3 localPosition() const;
    void SetLocalPosition(const engine::Vector3& position);

    engine::Vector2 size() const;
    // In local space: the pivot is at the origin.
    Rect rect() const;
    // Gives the element this size along the axis by changing `sizeDelta`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<engine::Vector3, 4> GetWorldCorners() const;

    RectTransform* parentRect() const;
    engine::Vector2 parentSize() const;
    // The root canvas this element belongs to, null when it is on none.
    Canvas* canvas() const;

    // Applies a pending placement from data.
    void Settle() const {
        if (placement_) {
            ApplyPlacement();
        }
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Kept by the graphic, group and canvas on the same object, so hit testing finds them
    // without searching the object's components.
    Graphic* graphic() const { return graphic_; }
    CanvasGroup* group() const { return group_; }
    void Attach(Graphic* graphic) { graphic_ = graphic; }
    void Attach(CanvasGroup* group) { group_ = group; }
    void DriveBy(Canvas* canvas) { drivingCanvas_ = canvas; }
    Canvas* drivingCanvas() const { return drivingCanvas_; }

    // The element's own RectTransform, without a search through base classes.
    static RectTransform* Of(const engine::GameObject& object);

private:
    friend void RegisterUiTypes(engine::ComponentRegistry&);

    engine::Vector2 AnchorReference() const;
    void ApplyPlacement() const;
    void DimensionsChanged();

    engine::Vector2 anchorMin_{0.5f, 0.5f};
    engine::Vector2 anchorMax_{0.5f, 0.5f};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 sizeDelta_{100, 100};
    mutable std::optional<engine::Vector2> placement_;
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Canvas* drivingCanvas_ = nullptr;
};

}  // namespace ui

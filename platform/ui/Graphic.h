#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Color.h"

namespace ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas: it has a colour and, when `raycastTarget` is set, catches
// pointer hits inside its rectangle while it is enabled and active.
class Graphic : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    bool raycastTarget = true;

    virtual void SetColor(engine::Color value) { color = value; }
    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called when the element's rectangle changes size.
    virtual void OnRectTransformDimensionsChange() {}

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace ui

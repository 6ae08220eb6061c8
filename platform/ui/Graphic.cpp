/*
 * Ties a graphic to its object's RectTransform, creating one if needed, attaching on enable and
 * detaching on disable or destruction; the cached pointer is checked for life before use.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform& Graphic::rectTransform() const {
    if (rect_ == nullptr || !rect_->IsAlive()) {
        rect_ = RectTransform::Of(gameObject());
        if (rect_ == nullptr) {
            rect_ = gameObject().AddComponent<RectTransform>();
        }
    }
    return *rect_;
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::OnEnable() {
    rectTransform().Attach(this);
}

// Never creates a rectangle: the object may be on its way out.
void Graphic::OnDisable() {
    // Detaches only while the rectangle still refers to this graphic, so another one attached
    // since then stays.
    if (rect_ != nullptr && rect_->IsAlive() && rect_->graphic() == this) {
        rect_->Attach(static_cast<Graphic*>(nullptr));
    }
}

void Graphic::OnDestroy() {
    OnDisable();
}

}  // namespace ui

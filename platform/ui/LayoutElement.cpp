/*
 * Enabling or disabling the element queues a layout rebuild, since its sizes count only while it
 * is enabled.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void LayoutElement::OnEnable() {
    if (RectTransform* own = RectTransform::Of(gameObject())) {
        LayoutRebuilder::MarkLayoutForRebuild(*own);
    }
}

void LayoutElement::OnDisable() {
    OnEnable();
}

}  // namespace ui

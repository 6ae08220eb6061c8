/*
 * Sets the rectangle's size along one axis at a time from what LayoutUtility reports, and requests
 * a layout whenever the fitter is switched on or off.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* own = RectTransform::Of(gameObject());
    if (mode == FitMode::Unconstrained || own == nullptr) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*own, axis)
                                                : LayoutUtility::GetPreferredSize(*own, axis);
    // The cast needs Axis to number horizontal as 0 and vertical as 1, as the setters calling Fit
    // do.
    own->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

void ContentSizeFitter::OnEnable() {
    if (RectTransform* own = RectTransform::Of(gameObject())) {
        LayoutRebuilder::MarkLayoutForRebuild(*own);
    }
}

void ContentSizeFitter::OnDisable() {
    OnEnable();
}

}  // namespace ui

/*
 * Answers what size an object wants by asking the layout elements on it. One shared selection
 * routine serves all the sizes, and each is chosen separately, so the minimum may come from one
 * component and the preferred size from another.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {
// Picks the answer with the highest priority and, among equals, the largest. If one element
// prefers 120 at priority 0 and another 80 at priority 1, the result is 80; if the second answers
// -1, it is 120.
template <class Get>
float Value(const RectTransform& rect, Get get) {
    float value = 0;
    int bestPriority = -1000000;
    for (const auto& component : rect.gameObject().components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (element == nullptr || (behaviour != nullptr && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        const float candidate = get(*element);
        // Zero is a real answer and can override a larger one of lower priority; only negative
        // values are passed over.
        if (candidate < 0) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (priority == bestPriority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Value(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Value(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? Value(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                  : Value(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // Layout groups clamp and interpolate between these two sizes, so they must come in order:
    // minimum 100 and preferred 80 give 100.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Value(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Value(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace ui

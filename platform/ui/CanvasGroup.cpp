/*
 * Hands an enabled group to its object's rectangle, and answers queries about an object by walking
 * from it up through its parents. Both walks read the groups afresh, skip disabled ones and end
 * early at one that ignores its parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void CanvasGroup::OnEnable() {
    if (RectTransform* rect = RectTransform::Of(gameObject())) {
        rect->Attach(this);
    }
}

void CanvasGroup::OnDisable() {
    // Another group may hold the rectangle by now, and this one must not detach it.
    if (RectTransform* rect = RectTransform::Of(gameObject()); rect && rect->group() == this) {
        rect->Attach(static_cast<CanvasGroup*>(nullptr));
    }
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    for (const engine::GameObject* up = &object; up != nullptr; up = up->parent()) {
        for (const CanvasGroup* group : up->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // Tested before ignoreParentGroups, so a group that is not interactable blocks its
            // branch even when it ignores its parents.
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const engine::GameObject& object) {
    float alpha = 1;
    for (const engine::GameObject* up = &object; up != nullptr; up = up->parent()) {
        for (const CanvasGroup* group : up->GetComponents<CanvasGroup>()) {
            if (group->enabled()) {
                alpha *= group->alpha;
                if (group->ignoreParentGroups) {
                    return alpha;
                }
            }
        }
    }
    return alpha;
}

}  // namespace ui

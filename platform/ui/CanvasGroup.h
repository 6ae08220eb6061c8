#pragma once

#include "platform/engine/Behaviour.h"

namespace ui {

// Settings for a whole branch of a canvas: its alpha multiplies the branch's graphics, and
// switching `interactable` or `blocksRaycasts` off does so for every element below, up to a
// group that ignores its parents.
class CanvasGroup final : public engine::Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;

    // Whether the groups above an object (the object's own included) let it be interacted with.
    static bool AllowsInteraction(const engine::GameObject& object);
    // The product of the enabled groups' alphas above an object, its own included.
    static float EffectiveAlpha(const engine::GameObject& object);
};

}  // namespace ui

/*
 * Looks up the object's size fitter and layout group, turns them on, and can cycle both from a
 * routine on enable; SetLayout skips whichever one is absent.
 */
#include "progression/widgets/LayoutFitterToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace game {

void LayoutFitterToggle::Awake() {
    fitter_ = gameObject().GetComponent<ui::ContentSizeFitter>();
    group_ = gameObject().GetComponent<ui::HorizontalOrVerticalLayoutGroup>();
    SetLayout(true);
}

void LayoutFitterToggle::OnEnable() {
    if (refreshOnEnable) {
        StartRoutine(Refresh());
    }
}

void LayoutFitterToggle::SetLayout(bool on) {
    if (ui::ContentSizeFitter* fitter = fitter_.get()) {
        fitter->SetEnabled(on);
    }
    if (ui::HorizontalOrVerticalLayoutGroup* group = group_.get()) {
        group->SetEnabled(on);
    }
}

engine::Routine LayoutFitterToggle::Refresh() {
    SetLayout(false);
    // Without this wait both switches would happen in one go and no frame would pass with the
    // components off.
    co_await engine::NextFrame{};
    SetLayout(true);
}

}  // namespace game

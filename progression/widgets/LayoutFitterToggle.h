#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace ui {
class ContentSizeFitter;
class HorizontalOrVerticalLayoutGroup;
}  // namespace ui

namespace game {

// Makes a fitted layout recompute itself for content that changed while it was hidden: with
// `refreshOnEnable`, each enable switches the object's size fitter and layout group off for one
// frame and on again.
class LayoutFitterToggle final : public engine::Behaviour {
public:
    bool refreshOnEnable = false;

    void Awake() override;
    void OnEnable() override;

private:
    void SetLayout(bool on);
    engine::Routine Refresh();

    engine::Handle<ui::ContentSizeFitter> fitter_;
    engine::Handle<ui::HorizontalOrVerticalLayoutGroup> group_;
};

}  // namespace game

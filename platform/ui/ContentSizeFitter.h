#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace ui {

// Sizes its own rectangle to the minimum or preferred size its layout elements ask for.
class ContentSizeFitter final : public engine::Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace ui

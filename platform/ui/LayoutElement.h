/*
 * Holds layout sizes as plain fields and reports them unchanged through the layout interfaces;
 * writing a field does not by itself queue a rebuild.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace ui {

// Sizes set by hand for layout; -1 leaves a value to the other elements on the object.
class LayoutElement final : public engine::Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // While the component is enabled, true makes a parent layout group skip this object
    // altogether.
    bool ignoreLayoutFlag = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    // One above the interface's default of 0, so a size set here beats those of elements that keep
    // that default.
    int priority = 1;

    bool ignoreLayout() const override { return ignoreLayoutFlag; }
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui

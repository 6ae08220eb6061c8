#pragma once

namespace ui {

class RectTransform;

// Layout runs for branches that changed: an element that changes (enabled, disabled, resized,
// new text) marks the topmost layout controller above it, through consecutive layout groups,
// and the marked branches are laid out once per frame after LateUpdate (or when forced).
// A pass computes the wanted sizes bottom-up and sets rectangles top-down, first across, then
// down, so heights can follow widths.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void MarkSubtreeForRebuild(RectTransform& root);
    static void RebuildPending();
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace ui

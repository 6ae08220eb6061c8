#pragma once

namespace ui {

class RectTransform;

// The sizes an element asks of layout, from the enabled layout elements on its object: per
// value the one with the highest priority that has an opinion (not negative), else 0. The
// preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace ui

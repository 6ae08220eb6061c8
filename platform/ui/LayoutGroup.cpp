/*
 * Measures and places the children of a row or column, one axis at a time. For an axis, the
 * calculate call stores minimum, preferred and flexible totals, and the later set call divides the
 * object's actual size by them, so the totals must be current before children are set along the
 * main axis. Both steps get the children and their sizes from the same helpers, which keeps them
 * in agreement. Along the main axis sizes add up; across it each child is fitted on its own.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vector2;

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) {
            continue;
        }
        RectTransform* rect = RectTransform::Of(*child);
        if (rect == nullptr) {
            continue;
        }
        // One ignorer that says yes is enough. A disabled behaviour has no say, while an ignorer
        // that is not a behaviour always counts.
        bool ignored = false;
        for (const auto& component : child->components()) {
            const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
            const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
            if (ignorer != nullptr && ignorer->ignoreLayout() &&
                (behaviour == nullptr || behaviour->enabled())) {
                ignored = true;
            }
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
    // Reversing changes the order along the main axis only; across it the order has no effect on
    // the result.
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled is rigid: its current size delta serves as both minimum
    // and preferred size, so the space computation cannot shrink it.
    if (!control) {
        min = AxisOf(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives every child at least one share of the surplus, even one that is not
    // controlled; that child then gets a larger cell, not a larger size.
    if (expand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group: the vertical axis of a row or the horizontal axis
    // of a column.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float scale = useScale ? child->transform().localScale()[axis] : 1.0f;
        // Across the group the largest child decides. Along it the sizes add up: two children of
        // minimum 50 with spacing 10 and padding 20 in total give 20 + 60 + 60 - 10 = 130.
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing;
            totalPreferred += preferred * scale + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the one after the last is taken off again. Without
    // children there is no gap to remove.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalMin_[axis] = totalMin;
    // Negative spacing or scales aside, this keeps the invariant that preferred is not below
    // minimum, which the interpolation in SetChildrenAlongAxis divides by.
    totalPreferred_[axis] = std::max(totalMin, totalPreferred);
    totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell of a three-column grid and returns 0, 0.5 or 1 for start, middle or
// end. Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f
                     : static_cast<float>(alignment / 3) * 0.5f;
}

// Returns the distance from the left or top edge at which content of the given size starts. With
// 200 available, padding 10 on both sides and content of 80, the surplus is 100, so middle
// alignment starts at 10 + 50 = 60. A negative surplus moves the start back, so centred content
// overflows on both sides.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis,
                                                   float requiredSpaceWithoutPadding) const {
    const RectTransform* own = RectTransform::Of(gameObject());
    const float available = own != nullptr ? AxisOf(own->size(), axis) : 0;
    const float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis,
                                                        float position, float size, float scale,
                                                        bool setSize) const {
    // With both anchors on one point the size delta equals the size, which the reads and writes
    // below depend on.
    child.SetAnchors({0, 1}, {0, 1});
    if (setSize) {
        Vector2 delta = child.sizeDelta();
        AxisOf(delta, axis) = size;
        child.SetSizeDelta(delta);
    } else {
        size = AxisOf(child.sizeDelta(), axis);
    }
    Vector2 anchored = child.anchoredPosition();
    const float pivot = AxisOf(child.pivot(), axis);
    // The position is the distance of the child's near edge from the left or top, while the
    // anchored position locates its pivot. Position 10, size 40 and pivot 0.5 give 30 across, but
    // -30 down, because y grows upwards.
    AxisOf(anchored, axis) =
        axis == 0 ? position + size * pivot * scale : -position - size * (1.0f - pivot) * scale;
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* own = RectTransform::Of(gameObject());
    if (own == nullptr) {
        return;
    }
    const float size = AxisOf(own->size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const auto children = RectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            const float scale = useScale ? child->transform().localScale()[axis] : 1.0f;
            // A child with a flexible share may fill the inner size; any other stops at its
            // preferred size. With an inner size of 180 and a preferred size of 100 that is 180 or
            // 100. The minimum wins even if the child then overflows.
            const float required =
                engine::Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, scale, true);
            } else {
                // The child keeps its size and is aligned inside its cell: 60 in a cell of 100,
                // centred, is moved by 20.
                const float offsetInCell =
                    (required - AxisOf(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, 0, scale, false);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferred_[axis];
    // Surplus goes either to alignment or to the flexible children. With 100 left and flexible
    // shares of 1 and 3, the multiplier is 25 and the children grow by 25 and 75.
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0) {
            position = StartOffset(axis, totalPreferred_[axis] - combinedPadding);
        } else {
            flexibleMultiplier = surplus / totalFlexible_[axis];
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero, and there is nothing to interpolate then. With minimum
    // 100, preferred 200 and size 150, each child lands halfway between its own two sizes; below
    // 100 the clamp holds them at their minimum.
    if (totalMin_[axis] != totalPreferred_[axis]) {
        minMaxLerp = engine::Mathf::Clamp01((size - totalMin_[axis]) /
                                            (totalPreferred_[axis] - totalMin_[axis]));
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float scale = useScale ? child->transform().localScale()[axis] : 1.0f;
        float childSize = engine::Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize, scale, true);
        } else {
            const float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell, 0, scale, false);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep the
        // spacing that was measured.
        position += childSize * scale + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::OnEnable() {
    if (RectTransform* own = RectTransform::Of(gameObject())) {
        LayoutRebuilder::MarkLayoutForRebuild(*own);
    }
}

void HorizontalOrVerticalLayoutGroup::OnDisable() {
    OnEnable();
}

}  // namespace ui

#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Vector2.h"

namespace ui {

class RectTransform;

// A screen-space canvas: its elements are laid out in canvas units and drawn over the whole
// screen. The canvas scales with the screen: the scale factor blends the width and height
// ratios to the reference resolution logarithmically (`matchWidthOrHeight` 0 follows the
// width, 1 the height), so the canvas size is the screen size divided by that factor. In
// `Expand` mode the factor is the smaller of the two ratios instead, so the whole reference
// rectangle always fits and the canvas grows along the screen's extra width or height (a
// portrait layout in a landscape window keeps every control on the screen).
// The canvas object's Transform maps canvas units to screen pixels: world space of canvas
// elements is the screen's pixel space.
class Canvas final : public engine::Behaviour {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    engine::Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    // Canvases with a higher order are drawn over, and hit before, the others.
    int sortingOrder = 0;

    // Follows the screen: a change of screen size re-places every element by its anchors.
    engine::Vector2 size() const;
    float scaleFactor() const;
    bool isRootCanvas() const { return root_; }
    RectTransform* rectTransform() const { return rect_; }

    // The enabled root canvases, highest sorting order first.
    static std::vector<Canvas*> RootCanvases();
    // Runs every pending layout now (layout otherwise runs once per frame, after LateUpdate).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Adopt(RectTransform& rect);

private:
    void Refresh() const;

    RectTransform* rect_ = nullptr;
    bool root_ = true;
    mutable engine::Vector2 size_;
    mutable float scale_ = 1;
    mutable int screenWidth_ = -1;
    mutable int screenHeight_ = -1;
    mutable bool refreshing_ = false;
};

}  // namespace ui

#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "progression/carselect/ColorState.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

// One value of a car on its button (speed, weight): fill images between a minimum and a
// maximum fill, texts with the fill in percent, and tints that follow the car's state.
struct CarValueBar {
    // Fill amounts (0..1) for a value of 0 and of 1.
    float minProgressBarValue = 0;
    float maxProgressBarValue = 1;
    std::vector<engine::Handle<ui::Image>> progressBar;
    std::vector<engine::Handle<ui::Text>> progressText;
    std::vector<ColorState> coloredImages;

    // `progress`: the car's share of the roster's best, clamped to 0..1.
    void RefreshBar(float progress) const;
    void RefreshState(bool state, bool special) const;
};

}  // namespace game

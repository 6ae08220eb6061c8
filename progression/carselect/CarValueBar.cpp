/*
 * Maps one normalised car value to a fill amount, writes that fill to the images and as percent
 * text, and hands the car's state to the tints. Empty handles are skipped.
 */
#include "progression/carselect/CarValueBar.h"

#include <algorithm>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void CarValueBar::RefreshBar(float progress) const {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // The text shows this fill, not the progress: limits 0.2 and 0.8 with progress 0.25 give 0.35,
    // shown as 35 percent.
    const float value = minProgressBarValue + (maxProgressBarValue - minProgressBarValue) * p;
    for (const auto& handle : progressBar) {
        if (ui::Image* fill = handle.get()) {
            fill->SetFillAmount(value);
        }
    }
    const std::string shown =
        text::NumberFormat::FormatFixedDevice(static_cast<double>(value) * 100, 2) + "%";
    for (const auto& handle : progressText) {
        if (ui::Text* text = handle.get()) {
            text->SetText(shown);
        }
    }
}

void CarValueBar::RefreshState(bool state, bool special) const {
    for (const ColorState& colors : coloredImages) {
        colors.SetColor(state, special);
    }
}

}  // namespace game

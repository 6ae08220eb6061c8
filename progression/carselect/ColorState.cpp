/*
 * Picks one of four colours from the car's state and writes it to the graphics that still exist.
 */
#include "progression/carselect/ColorState.h"

#include "platform/ui/Graphic.h"

namespace game {

void ColorState::SetColor(bool state, bool special) const {
    // A special car falls back to the ordinary pair when this set has no special colours.
    if (useSpecialColors && special) {
        SetColor(state ? specialNormalColor : specialLockedColor);
    } else {
        SetColor(state ? normalColor : lockedColor);
    }
}

void ColorState::SetColor(engine::Color color) const {
    for (const auto& handle : images) {
        if (ui::Graphic* graphic = handle.get()) {
            graphic->color = color;
        }
    }
}

}  // namespace game

#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace ui {
class Graphic;
}

namespace game {

// The tint of a set of graphics on a car's button: one colour for a car the player can drive,
// one for a locked car, and optionally a pair of their own for special cars.
struct ColorState {
    engine::Color normalColor = engine::Color::white();
    engine::Color lockedColor{0.75f, 0.75f, 0.75f, 1};
    bool useSpecialColors = false;
    engine::Color specialNormalColor = engine::Color::white();
    engine::Color specialLockedColor{0.75f, 0.75f, 0.75f, 1};
    std::vector<engine::Handle<ui::Graphic>> images;

    // `state`: the car's colours (true) or the locked ones; `special`: a special car's pair
    // when this set has one.
    void SetColor(bool state, bool special) const;
    void SetColor(engine::Color color) const;
};

}  // namespace game

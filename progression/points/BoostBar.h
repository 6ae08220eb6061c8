#pragma once

#include "platform/engine/Object.h"
#include "progression/utils/SceneSingleton.h"

namespace ui {
class Image;
}

namespace game {

// The run screen's bar of the car's flying boost: full when the car is set up, then the share
// of boost time left while the player boosts in the air.
class BoostBar final : public SceneSingleton<BoostBar> {
public:
    engine::Handle<ui::Image> fillImage;

    // 0 (spent) to 1 (full).
    void BarFillAmount(float fillAmount);
};

}  // namespace game

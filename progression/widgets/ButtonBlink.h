#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace ui {
class Image;
}

namespace game {

// Blinks the image on its object: on and off in turn every `blinkInterval` seconds of game time.
class ButtonBlink final : public engine::Behaviour {
public:
    // Seconds.
    float blinkInterval = 0.75f;
    double nextBlinkTime = 0;

    void Start() override;
    void Update() override;

private:
    engine::Handle<ui::Image> image_;
};

}  // namespace game

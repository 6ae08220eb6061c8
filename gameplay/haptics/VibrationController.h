#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// The haptics toggle of the settings screen, and the switch that Vibration reads. The switch
// comes from the stored setting "vibrationEnabled" (default on) the first time anything asks,
// so pulses follow the player's choice even before a toggle has started.
class VibrationController final : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> vibrationOnObjs;
    std::vector<engine::Handle<engine::GameObject>> vibrationOffObjs;

    static bool IsVibrationEnabled();

    void Start() override;
    // The toggle's handler: flips the switch and stores it at once.
    void ChangeVibrationEnabled();

private:
    void ShowToggleFaces();
};

}  // namespace game

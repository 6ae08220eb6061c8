#pragma once

#include "progression/utils/SceneSingleton.h"

namespace game {

// The run's instruments. Until the needle and its texts exist it keeps the last values given.
class Speedometer final : public SceneSingleton<Speedometer> {
public:
    void SetSpeed(float kmh) { currentSpeed = kmh; }
    void SetJumpSpeed(float kmh) { jumpSpeed = kmh; }
    void SetLandingDistance(float metres) { landingDistance = metres; }
    void SetFinalDistance(float metres) { finalDistance = metres; }
    void SetDistance(int metres) { distance = metres; }

    float currentSpeed = 0;
    float jumpSpeed = -1;
    float landingDistance = -1;
    float finalDistance = -1;
    int distance = -1;
};

}  // namespace game

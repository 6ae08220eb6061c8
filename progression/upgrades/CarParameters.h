#pragma once

namespace game {

// One set of the car's tuning values, as the upgrades produce it. `offlineEarning` is carried
// along but nothing computes or reads it.
struct CarParameters {
    float frictionSlip = 0;
    float frictionValue = 0;
    float torque = 0;
    float accelerationBoost = 0;
    float flyingBoost = 0;
    float flyingBoostTime = 0;
    float jumpBoost = 0;
    float coinsMultiplier = 0;
    float offlineEarning = 0;
    float startTimeScale = 0;
};

}  // namespace game

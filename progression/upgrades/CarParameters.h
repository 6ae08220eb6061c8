#pragma once

namespace game {

// One set of the car's tunable values, produced by the upgrade tracks.
struct CarParameters {
    float frictionSlip = 0.4f;
    float frictionValue = 1;
    float torque = 300;
    float accelerationBoost = 1;
    float flyingBoost = 10;
    float flyingBoostTime = 1;
    float jumpBoost = 1;
    float coinsMultiplier = 1;
    float offlineEarning = 0;
    float startTimeScale = 1;
};

}  // namespace game

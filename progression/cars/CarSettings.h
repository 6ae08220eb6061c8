#pragma once

#include <string>

namespace game {

// One car of the roster. `name` is also the model's path under "Cars/".
struct CarSettings {
    std::string name;
    // The car's picture, by resource name.
    std::string sprite;
    float speedMultiplier = 1;
    float weight = 1000;
    float weightCustomForGame = -1;
    bool itsWideVehicle = false;
    bool isSpecial = false;
    bool addMoreCoins = false;
    float addMoreBoostFactor = 1;

    bool CanAddMoreBoost() const { return addMoreBoostFactor > 1.01f; }
};

}  // namespace game

#pragma once

#include "progression/upgrades/CarParameters.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// The upgrade tracks' parameter set. Until the tracks are built every track is at level 0, so
// the set is the level-0 one from the scene's data.
class CarParameterManager final : public SceneSingleton<CarParameterManager> {
public:
    CarParameters minParameters;
    CarParameters currentParameters;

    void Awake() override;
    void UpdateCurrentCarParameters() { currentParameters = minParameters; }
    float GetStartTimeScale() const { return currentParameters.startTimeScale; }
};

}  // namespace game

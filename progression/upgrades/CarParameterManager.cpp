#include "progression/upgrades/CarParameterManager.h"

namespace game {

void CarParameterManager::Awake() {
    SceneSingleton<CarParameterManager>::Awake();
    UpdateCurrentCarParameters();
}

}  // namespace game

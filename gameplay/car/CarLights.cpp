/*
 * Hides the lights at Start, then shows them or detaches them from the car when the gameplay start
 * event arrives.
 */
#include "gameplay/car/CarLights.h"

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/quality/QualityManager.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void CarLights::Register(engine::ComponentRegistry& registry) {
    registry.Register<CarLights>("CarLights")
        .Field("enableLightsOnLevelID", &CarLights::enableLightsOnLevelID);
}

void CarLights::Start() {
    if (GameManager* manager = GameManager::Instance()) {
        startConnection_ = manager->OnGameplayStart.Connect([this] { OnGameplayStart(); });
    }
    // Comes after the connection, because OnGameplayStart is what switches the object on again.
    // Without a GameManager it stays off.
    gameObject().SetActive(false);
}

void CarLights::OnGameplayStart() {
    const LevelSelectController* levels = LevelSelectController::Instance();
    const int level = levels != nullptr ? levels->CurrentSelectedLevelIndex() : -1;
    // The range tests come before the lookup, so -1 for a missing level controller counts as
    // unlit, as does level 3 in a list of three.
    const bool lit = level >= 0 && level < static_cast<int>(enableLightsOnLevelID.size()) &&
                     enableLightsOnLevelID[static_cast<std::size_t>(level)] &&
                     QualityManager::Instance() != nullptr &&
                     QualityManager::Instance()->HqEnabled();
    if (lit) {
        gameObject().SetActive(true);
    } else {
        transform().SetParent(nullptr);
    }
}

}  // namespace game

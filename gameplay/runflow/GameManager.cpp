#include "gameplay/runflow/GameManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace game {

namespace {
constexpr const char* kAttemptsKey = "attemptsCounter";
}

int GameManager::AttemptsCounter() {
    return engine::Settings().GetInt(kAttemptsKey, 0);
}

void GameManager::SetAttemptsCounter(int value) {
    engine::Settings().SetInt(kAttemptsKey, value);
}

}  // namespace game

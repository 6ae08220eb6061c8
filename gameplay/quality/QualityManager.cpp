#include "gameplay/quality/QualityManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace game {

bool QualityManager::HqEnabled() {
    return engine::Settings().GetInt("hqEnabled", 1) == 1;
}

}  // namespace game

#include "monetization/binding/LVPluginsBinding.h"

#include "platform/engine/GameObject.h"

namespace game {

LVPluginsBinding* LVPluginsBinding::Instance() {
    if (LVPluginsBinding* cached = instance_.get()) {
        return cached;
    }
    instance_ = engine::FindFirstObject<LVPluginsBinding>();
    return instance_.get();
}

bool LVPluginsBinding::IsVideoAvailable(BonusType type) const {
    return type != BonusType::none && rewardedReadyStandIn && rewardedReadyStandIn(type);
}

void LVPluginsBinding::ShowVideo(BonusType type) {
    bonusType = type;
}

}  // namespace game

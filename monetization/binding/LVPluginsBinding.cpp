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

bool LVPluginsBinding::IsVideoAvailable(BonusType) const {
    return false;
}

}  // namespace game

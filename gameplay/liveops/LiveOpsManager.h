#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// The draw mode's missions. Until they exist no mission is ever done or failed.
class LiveOpsManager final : public SceneSingleton<LiveOpsManager> {
public:
    bool allMissionsDone = false;
    bool IsLiveOpsFail() const { return false; }

    // The mission within the current variant, and the variant, as stored.
    static int MissionIndex() { return engine::Settings().GetInt("lomi", 0); }
    static int VariantIndex() { return engine::Settings().GetInt("lovi", 0); }
};

}  // namespace game

#pragma once

#include "progression/utils/SceneSingleton.h"

namespace game {

// The draw mode's missions. Until they exist no mission is ever done or failed.
class LiveOpsManager final : public SceneSingleton<LiveOpsManager> {
public:
    bool allMissionsDone = false;
    bool IsLiveOpsFail() const { return false; }
};

}  // namespace game

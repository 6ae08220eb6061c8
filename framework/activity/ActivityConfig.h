#pragma once

#include <string>

#include "framework/config/ConfigNode.h"

namespace framework {

// The node "activityConfig": the state that represents the activity.
class ActivityConfig : public ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Activity.ActivityConfig";
    static constexpr const char* ConfigKey = "activityConfig";
    static constexpr const char* DefaultAssetName = "Activity Config Node";

    std::string activityStateKey = "activity";

    std::string Key() const override { return ConfigKey; }
};

}  // namespace framework

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreProperty.h"
#include "framework/core/IRemoteConfigHandler.h"

namespace framework {

class Config;

// What the host writes into its facade: the configuration, the remote-configuration handler
// (when the facade has a property for one) and the typed service properties.
struct CoreFacadeDescription {
    std::string typeName;
    std::function<void(std::shared_ptr<Config>)> setConfig;
    std::function<void(IRemoteConfigHandler*)> setRemoteConfigHandler;
    std::vector<CoreProperty> properties;
};

}  // namespace framework

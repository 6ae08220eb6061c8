#pragma once

#include <string>
#include <vector>

#include "framework/config/ConfigNode.h"

namespace framework {

// The implementation type names of the keyed services; empty selects the interface's default.
struct ServicesConfig {
    static constexpr const char* FullName = "Tessaron.Core.ServicesConfig";

    std::string activityModuleType;
    std::string stateServiceType;
    std::string uiModuleType;
    std::string engineHostServiceType;
    std::string loggerConfiguratorServiceType;
    std::string localizationServiceType;
    std::string inputServiceType;
    std::string audioServiceType;
    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string dataServiceType;
    std::string pluginsServiceType;
    std::string dateTimeServiceType;
};

// How the service host starts: the node "servicesFacade".
class ServicesFacadeConfigNode : public ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Core.ServicesFacadeConfigNode";
    static constexpr const char* ConfigKey = "servicesFacade";
    static constexpr const char* DefaultAssetName = "Services Facade Config Node";
    static constexpr const char* ServicesConfigPath = "servicesFacade/servicesConfig";

    bool initializeCoreAutomatically = true;
    std::string remoteConfigHandlerTypeName = "Tessaron.Core.PluginsRemoteConfigHandler";
    bool waitForRemoteConfig = false;
    ServicesConfig servicesConfig;
    // Full names of service types whose failure never stops start-up.
    std::vector<std::string> ignoredInitializationFailureTypes;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace framework

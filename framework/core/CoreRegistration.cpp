#include "framework/core/CoreRegistration.h"

#include <string>

#include "framework/activity/ActivityConfig.h"
#include "framework/activity/ActivityService.h"
#include "framework/config/ConfigNode.h"
#include "framework/core/AsyncCoreService.h"
#include "framework/core/CoreService.h"
#include "framework/core/IAdvertsService.h"
#include "framework/core/IAssetsService.h"
#include "framework/core/IAudioService.h"
#include "framework/core/IDataService.h"
#include "framework/core/IDateTimeService.h"
#include "framework/core/ILocalizationService.h"
#include "framework/core/IPluginsService.h"
#include "framework/core/IRemoteConfigHandler.h"
#include "framework/core/IStateService.h"
#include "framework/core/IUIService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/core/ServicesFacadeConfigNode.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputService.h"
#include "framework/json/JsonFields.h"
#include "framework/logging/configurator/LoggerConfiguratorConfigNode.h"
#include "framework/logging/configurator/LoggerConfiguratorService.h"
#include "framework/threading/EngineHostService.h"

namespace framework {

namespace {

template <class I>
void RegisterKeyedService(TypeRegistry& registry, const char* key, const char* defaultType,
                          bool failStopsStartUp) {
    registry.RegisterInterface<I, ICoreService>(I::FullName)
        .With(ServiceTypeKeyAttribute{
            std::string(ServicesFacadeConfigNode::ServicesConfigPath) + "/" + key, defaultType})
        .With(ServiceInitializationConfigurationAttribute{failStopsStartUp});
}

void RegisterContracts(TypeRegistry& registry) {
    registry.RegisterInterface<ICoreServiceBase>("Tessaron.Core.ICoreServiceBase");
    registry.RegisterInterface<ICoreService, ICoreServiceBase>(ICoreService::FullName);
    registry.RegisterInterface<IAsyncCoreService, ICoreServiceBase>(IAsyncCoreService::FullName);
    registry.Register<CoreService, ICoreService>(CoreService::FullName);
    registry.Register<AsyncCoreService, ICoreService, IAsyncCoreService>(
        AsyncCoreService::FullName);
    registry.RegisterInterface<IRemoteConfigHandler>(IRemoteConfigHandler::FullName);
}

void RegisterServiceInterfaces(TypeRegistry& registry) {
    RegisterKeyedService<IActivityService>(registry, "activityModuleType",
                                           ActivityService::FullName, true);
    RegisterKeyedService<IStateService>(registry, "stateServiceType",
                                        "Tessaron.States.StateService", true);
    RegisterKeyedService<IUIService>(registry, "uiModuleType", "Tessaron.UI.UIService", true);
    RegisterKeyedService<IEngineHostService>(registry, "engineHostServiceType",
                                             EngineHostService::FullName, true);
    RegisterKeyedService<ILoggerConfiguratorService>(registry, "loggerConfiguratorServiceType",
                                                     LoggerConfiguratorService::FullName, true);
    RegisterKeyedService<ILocalizationService>(registry, "localizationServiceType",
                                               "Tessaron.Localization.LocalizationService", true);
    RegisterKeyedService<IInputService>(registry, "inputServiceType", InputService::FullName, true);
    RegisterKeyedService<IAudioService>(registry, "audioServiceType", "Tessaron.Audio.AudioService",
                                        true);
    RegisterKeyedService<IAssetsService>(registry, "assetsServiceType",
                                         "Tessaron.Assets.AssetsService", true);
    RegisterKeyedService<IAdvertsService>(registry, "advertsServiceType",
                                          "Tessaron.Adverts.AdvertsService", true);
    RegisterKeyedService<IDataService>(registry, "dataServiceType", "Tessaron.Data.DataService",
                                       true);
    RegisterKeyedService<IPluginsService>(registry, "pluginsServiceType",
                                          "Tessaron.Plugins.TestPluginsService", false);
    RegisterKeyedService<IDateTimeService>(registry, "dateTimeServiceType", "", false);
}

void RegisterServices(TypeRegistry& registry) {
    registry.Register<ActivityService, CoreService, IActivityService>(ActivityService::FullName)
        .With(RequiredServicesAttribute{})
        .With(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService, IStateService,
                                                   IUIService>());
    registry.Register<InputService, CoreService, IInputService>(InputService::FullName)
        .With(RequiredServicesAttribute{})
        .With(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService>());
    registry
        .Register<EngineHostService, CoreService, IEngineHostService>(EngineHostService::FullName)
        .With(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService>())
        .FormerlyKnownAs("Tessaron.EngineHost.EngineHost");
    registry
        .Register<LoggerConfiguratorService, AsyncCoreService, ILoggerConfiguratorService>(
            LoggerConfiguratorService::FullName)
        .With(RequiredServicesAttribute{})
        .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfigurator")
        .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfiguratorService");
}

void RegisterConfigNodes(TypeRegistry& registry) {
    registry.Register<ServicesConfig>(ServicesConfig::FullName)
        .With(JsonFields<ServicesConfig>()
                  .Field("activityModuleType", &ServicesConfig::activityModuleType)
                  .Field("stateServiceType", &ServicesConfig::stateServiceType)
                  .Field("uiModuleType", &ServicesConfig::uiModuleType)
                  .Field("engineHostServiceType", &ServicesConfig::engineHostServiceType)
                  .Field("loggerConfiguratorServiceType",
                         &ServicesConfig::loggerConfiguratorServiceType)
                  .Field("localizationServiceType", &ServicesConfig::localizationServiceType)
                  .Field("inputServiceType", &ServicesConfig::inputServiceType)
                  .Field("audioServiceType", &ServicesConfig::audioServiceType)
                  .Field("assetsServiceType", &ServicesConfig::assetsServiceType)
                  .Field("advertsServiceType", &ServicesConfig::advertsServiceType)
                  .Field("dataServiceType", &ServicesConfig::dataServiceType)
                  .Field("pluginsServiceType", &ServicesConfig::pluginsServiceType)
                  .Field("dateTimeServiceType", &ServicesConfig::dateTimeServiceType)
                  .List());
    registry.Register<ServicesFacadeConfigNode, ConfigNode>(ServicesFacadeConfigNode::FullName)
        .With(JsonFields<ServicesFacadeConfigNode>()
                  .Base<ConfigNode>()
                  .Field("initializeCoreAutomatically",
                         &ServicesFacadeConfigNode::initializeCoreAutomatically)
                  .Field("remoteConfigHandlerTypeName",
                         &ServicesFacadeConfigNode::remoteConfigHandlerTypeName)
                  .Field("waitForRemoteConfig", &ServicesFacadeConfigNode::waitForRemoteConfig)
                  .Field("servicesConfig", &ServicesFacadeConfigNode::servicesConfig)
                  .Field("ignoredInitializationFailureTypes",
                         &ServicesFacadeConfigNode::ignoredInitializationFailureTypes)
                  .List());
    registry.Register<ActivityConfig, ConfigNode>(ActivityConfig::FullName)
        .With(JsonFields<ActivityConfig>()
                  .Base<ConfigNode>()
                  .Field("activityStateKey", &ActivityConfig::activityStateKey)
                  .List());
    registry.Register<InputConfig, ConfigNode>(InputConfig::FullName)
        .With(JsonFields<InputConfig>()
                  .Base<ConfigNode>()
                  .Field("createEventSystem", &InputConfig::createEventSystem)
                  .List());
    registry.Register<CategoryConfig>("Tessaron.FilteredLogger.CategoryConfig")
        .With(JsonFields<CategoryConfig>()
                  .Field("category", &CategoryConfig::category)
                  .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
                  .Field("minimumPriority", &CategoryConfig::minimumPriority)
                  .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory)
                  .List());
    registry.Register<BuildFilterSettings>(BuildFilterSettings::FullName)
        .With(JsonFields<BuildFilterSettings>()
                  .Field("outputType", &BuildFilterSettings::outputType)
                  .Field("typeFilter", &BuildFilterSettings::typeFilter)
                  .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories)
                  .List());
    registry.Register<CategoryGroup>(CategoryGroup::FullName)
        .With(JsonFields<CategoryGroup>()
                  .Field("disableNameChanges", &CategoryGroup::disableNameChanges)
                  .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges)
                  .Field("name", &CategoryGroup::name)
                  .Field("categories", &CategoryGroup::categories)
                  .List());
    registry
        .Register<LoggerConfiguratorConfigNode, ConfigNode, ILoggerOutputConfig>(
            LoggerConfiguratorConfigNode::FullName)
        .With(
            JsonFields<LoggerConfiguratorConfigNode>()
                .Base<ConfigNode>()
                .Field("releaseBuildFilterSettings",
                       &LoggerConfiguratorConfigNode::releaseBuildFilterSettings)
                .Field("devBuildFilterSettings",
                       &LoggerConfiguratorConfigNode::devBuildFilterSettings)
                .Field("editorFilterSettings", &LoggerConfiguratorConfigNode::editorFilterSettings)
                .Field("predefinedCategories", &LoggerConfiguratorConfigNode::predefinedCategories)
                .Field("customCategories", &LoggerConfiguratorConfigNode::customCategories)
                .Field("groupedCategories", &LoggerConfiguratorConfigNode::groupedCategories)
                .List());
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& registry) {
    RegisterContracts(registry);
    RegisterServiceInterfaces(registry);
    RegisterServices(registry);
    RegisterConfigNodes(registry);
}

}  // namespace framework

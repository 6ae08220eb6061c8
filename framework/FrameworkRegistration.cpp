/*
 * Fills the given registry with the framework's types under fixed text names: logger outputs,
 * property trees and configuration types. An entry ties a C++ type to its name and, where there is
 * one, to the interface or class it derives from. Bases are registered before the types that name
 * them, an order to keep when adding a type.
 */
#include "framework/FrameworkRegistration.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigHash.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/DiagnosticsConfig.h"
#include "framework/config/PluginsRemoteHandlerConfig.h"
#include "framework/json/JsonFields.h"
#include "framework/logging/ConsoleOutput.h"
#include "framework/logging/EngineConsoleOutput.h"
#include "framework/logging/ILoggerOutput.h"
#include "framework/logging/ILoggerOutputConfig.h"
#include "framework/logging/ILoggerOutputConfigLoader.h"
#include "framework/properties/ISmartProperty.h"
#include "framework/properties/PropertyTree.h"

namespace framework {

void RegisterFrameworkTypes(TypeRegistry& registry) {
    // The names are spelled out separately from the C++ names, so renaming a class here leaves its
    // registered name as it was.
    registry.RegisterInterface<ILoggerOutput>("Tessaron.FilteredLogger.ILoggerOutput");
    registry.RegisterInterface<ILoggerOutputConfig>("Tessaron.FilteredLogger.ILoggerOutputConfig");
    registry.RegisterInterface<ILoggerOutputConfigLoader>(
        "Tessaron.FilteredLogger.ILoggerOutputConfigLoader");
    registry.Register<EngineConsoleOutput, ILoggerOutput>(EngineConsoleOutput::FullName);
    registry.Register<ConsoleOutput, ILoggerOutput>(ConsoleOutput::FullName);

    registry.RegisterInterface<ISmartProperty>("Tessaron.Data.SmartProperties.ISmartProperty")
        .FormerlyKnownAs("Tessaron.Data.ISmartProperty");
    // Two former names are listed beside the current one, so all three belong to this type.
    registry.Register<PropertyTree>("Tessaron.Data.PropertyTrees.PropertyTree")
        .FormerlyKnownAs("Tessaron.Data.PropertyTree")
        .FormerlyKnownAs("Tessaron.Data.Container");
    registry.Register<Config, PropertyTree>(Config::FullName);
    // This type carries a single constant value instead of a list of JSON fields.
    registry.Register<ConfigHash>(ConfigHash::FullName)
        .With(ConfigHash::Value{ConfigHash::HashValue});
    // Each field pairs a JSON name with a member; a new member needs its own line here to be part
    // of the list.
    registry.Register<ConfigNode>(ConfigNode::FullName)
        .With(JsonFields<ConfigNode>()
                  .Field("useThisConfig", &ConfigNode::useThisConfig)
                  .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig)
                  .List());
    // The two ConfigNode fields come in through Base, so only the node's own field is listed.
    registry.Register<DiagnosticsConfig, ConfigNode>(DiagnosticsConfig::FullName)
        .With(JsonFields<DiagnosticsConfig>()
                  .Base<ConfigNode>()
                  .Field("throwExceptions", &DiagnosticsConfig::throwExceptions)
                  .List());
    registry.Register<PluginsRemoteHandlerConfig, ConfigNode>(PluginsRemoteHandlerConfig::FullName)
        .With(JsonFields<PluginsRemoteHandlerConfig>()
                  .Base<ConfigNode>()
                  .Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey)
                  .List());
}

}  // namespace framework

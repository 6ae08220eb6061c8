#include "framework/FrameworkRegistration.h"

#include "framework/logging/ConsoleOutput.h"
#include "framework/logging/EngineConsoleOutput.h"
#include "framework/logging/ILoggerOutput.h"
#include "framework/logging/ILoggerOutputConfig.h"
#include "framework/logging/ILoggerOutputConfigLoader.h"

namespace framework {

void RegisterFrameworkTypes(TypeRegistry& registry) {
    registry.RegisterInterface<ILoggerOutput>("Tessaron.FilteredLogger.ILoggerOutput");
    registry.RegisterInterface<ILoggerOutputConfig>("Tessaron.FilteredLogger.ILoggerOutputConfig");
    registry.RegisterInterface<ILoggerOutputConfigLoader>(
        "Tessaron.FilteredLogger.ILoggerOutputConfigLoader");
    registry.Register<EngineConsoleOutput, ILoggerOutput>(EngineConsoleOutput::FullName);
    registry.Register<ConsoleOutput, ILoggerOutput>(ConsoleOutput::FullName);
}

}  // namespace framework

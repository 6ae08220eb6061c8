#include "framework/logging/DefaultOutputConfig.h"

#include "framework/logging/EngineConsoleOutput.h"

namespace framework {

std::string DefaultOutputConfig::OutputProviderType() const {
    return EngineConsoleOutput::FullName;
}

std::shared_ptr<ILoggerOutput> DefaultOutputConfig::CreateOutput() const {
    return std::make_shared<EngineConsoleOutput>();
}

}  // namespace framework

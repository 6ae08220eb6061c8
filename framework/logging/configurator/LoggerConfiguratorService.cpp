#include "framework/logging/configurator/LoggerConfiguratorService.h"

#include "framework/logging/Log.h"
#include "framework/logging/configurator/LoggerConfiguratorOutputLoader.h"

namespace framework {

LoggerConfiguratorOutputLoader*& LoggerConfiguratorService::InstalledLoader() {
    static LoggerConfiguratorOutputLoader* loader = nullptr;
    return loader;
}

void LoggerConfiguratorService::InitializeService(Completion completion) {
    // The logger owns the loader for the rest of the process; a later start reuses it.
    if (InstalledLoader() == nullptr) {
        auto loader = std::make_unique<LoggerConfiguratorOutputLoader>();
        InstalledLoader() = loader.get();
        Log::Logger().AddLoader(std::move(loader));
    }
    completion(true);
}

std::shared_ptr<ILoggerOutputConfig> LoggerConfiguratorService::LoggerOutputConfig() const {
    LoggerConfiguratorOutputLoader* loader = InstalledLoader();
    return loader ? loader->Node() : nullptr;
}

}  // namespace framework

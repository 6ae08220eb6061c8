#pragma once

#include "framework/core/AsyncCoreService.h"
#include "framework/logging/configurator/ILoggerConfiguratorService.h"

namespace framework {

class LoggerConfiguratorOutputLoader;

// Hands the configuration file's logger node to the logger, once per process, and reports
// success at once.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
public:
    static constexpr const char* FullName =
        "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorService";

    std::shared_ptr<ILoggerOutputConfig> LoggerOutputConfig() const override;

protected:
    void InitializeService(Completion completion) override;
    void DeinitializeService(std::function<void()> completion) override { completion(); }

private:
    static LoggerConfiguratorOutputLoader*& InstalledLoader();
};

}  // namespace framework

#pragma once

#include <memory>

#include "framework/core/ICoreService.h"
#include "framework/logging/ILoggerOutputConfig.h"

namespace framework {

// Applies the logger configuration from the configuration file; the host starts it first.
class ILoggerConfiguratorService : public virtual ICoreService {
public:
    static constexpr const char* FullName =
        "Tessaron.FilteredLoggerConfigurator.ILoggerConfiguratorService";

    virtual std::shared_ptr<ILoggerOutputConfig> LoggerOutputConfig() const = 0;
};

}  // namespace framework

#pragma once

#include <memory>

#include "framework/logging/ILoggerOutputConfig.h"
#include "framework/utility/Event.h"

namespace framework {

// Supplies an output configuration from outside the code (the configuration file) and reports
// when it changes; the logger replaces the old configuration with the new one.
class ILoggerOutputConfigLoader {
public:
    using ConfigPtr = std::shared_ptr<ILoggerOutputConfig>;

    virtual ~ILoggerOutputConfigLoader() = default;

    virtual ConfigPtr Load() = 0;
    virtual bool AutogenerateCategories() const = 0;
    // Raised with (new config, old config).
    virtual Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() = 0;
};

}  // namespace framework

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/CategoryConfig.h"
#include "framework/logging/ILoggerOutput.h"
#include "framework/logging/Severity.h"

namespace framework {

// What one output of the logger writes: its severity filter, its category rules and the output
// class. Configurations that name the same output class share one output object.
class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;

    virtual std::vector<CategoryConfig> Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    // The registry name of the output class.
    virtual std::string OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;

    // Makes a new instance of the output class.
    virtual std::shared_ptr<ILoggerOutput> CreateOutput() const = 0;
    // The name the logger's own warnings use for this configuration.
    virtual std::string ConfigTypeName() const;
};

}  // namespace framework

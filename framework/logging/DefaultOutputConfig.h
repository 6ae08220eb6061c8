#pragma once

#include "framework/logging/ILoggerOutputConfig.h"

namespace framework {

// The built-in output: every severity to the engine console, no categories.
class DefaultOutputConfig : public ILoggerOutputConfig {
public:
    std::vector<CategoryConfig> Categories() const override { return {}; }
    Severity TypeFilter() const override { return Severity::All; }
    std::string OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
    std::shared_ptr<ILoggerOutput> CreateOutput() const override;
};

}  // namespace framework

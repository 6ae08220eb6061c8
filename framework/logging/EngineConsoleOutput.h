#pragma once

#include "framework/logging/ILoggerOutput.h"

namespace framework {

// Writes to the engine console: errors as errors, warnings as warnings, information as plain
// messages.
class EngineConsoleOutput : public ILoggerOutput {
public:
    static constexpr const char* FullName = "Tessaron.FilteredLogger.EngineConsoleOutput";

    void Log(std::string_view message, unsigned priority, Severity severity) override;
    void Log(std::string_view message, unsigned priority, Severity severity,
             const engine::Object* context) override;
};

}  // namespace framework

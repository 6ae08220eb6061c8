#pragma once

#include <cstdio>

#include "framework/logging/ILoggerOutput.h"

namespace framework {

// Writes each message as one line to standard output (or the given stream); ignores the context.
class ConsoleOutput : public ILoggerOutput {
public:
    static constexpr const char* FullName = "Tessaron.FilteredLogger.ConsoleOutput";

    explicit ConsoleOutput(std::FILE* stream = stdout) : stream_(stream) {}

    void Log(std::string_view message, unsigned priority, Severity severity) override;
    void Log(std::string_view message, unsigned priority, Severity severity,
             const engine::Object* context) override;

private:
    std::FILE* stream_;
};

}  // namespace framework

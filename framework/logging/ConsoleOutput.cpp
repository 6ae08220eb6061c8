#include "framework/logging/ConsoleOutput.h"

namespace framework {

void ConsoleOutput::Log(std::string_view message, unsigned, Severity severity) {
    if (severity != Severity::Info && severity != Severity::Warning &&
        severity != Severity::Error) {
        return;
    }
    std::fwrite(message.data(), 1, message.size(), stream_);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

void ConsoleOutput::Log(std::string_view message, unsigned priority, Severity severity,
                        const engine::Object*) {
    Log(message, priority, severity);
}

}  // namespace framework

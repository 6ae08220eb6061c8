#include "framework/logging/EngineConsoleOutput.h"

#include "platform/engine/Console.h"

namespace framework {

void EngineConsoleOutput::Log(std::string_view message, unsigned priority, Severity severity) {
    Log(message, priority, severity, nullptr);
}

void EngineConsoleOutput::Log(std::string_view message, unsigned, Severity severity,
                              const engine::Object* context) {
    switch (severity) {
        case Severity::Error:
            engine::Console::LogError(message, context);
            break;
        case Severity::Warning:
            engine::Console::LogWarning(message, context);
            break;
        case Severity::Info:
            engine::Console::Log(message, context);
            break;
        default:
            break;
    }
}

}  // namespace framework

#pragma once

#include <string_view>

#include "framework/logging/Severity.h"

namespace engine {
class Object;
}

namespace framework {

// Where admitted messages go. The logger serialises calls, so an output needs no lock of its own.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;

    virtual void Log(std::string_view message, unsigned priority, Severity severity) = 0;
    virtual void Log(std::string_view message, unsigned priority, Severity severity,
                     const engine::Object* context) = 0;
};

}  // namespace framework

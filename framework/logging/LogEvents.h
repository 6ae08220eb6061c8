#pragma once

#include <string>

#include "framework/logging/Log.h"

namespace framework {

// Instance forwarders to `Log`, for binding to user-interface events.
class LogEvents {
public:
    void Info(const std::string& message) const { Log::Info(message); }
    void Warning(const std::string& message) const { Log::Warning(message); }
    void Error(const std::string& message) const { Log::Error(message); }
};

}  // namespace framework

#include "framework/logging/Log.h"

#include <atomic>

namespace framework {
namespace {

std::atomic<bool> constructing{false};

framework::Logger& Construct() {
    constructing.store(true);
    static framework::Logger logger;
    constructing.store(false);
    return logger;
}

}  // namespace

framework::Logger& Log::Logger() {
    static framework::Logger& logger = Construct();
    return logger;
}

bool Log::IsConstructing() {
    return constructing.load();
}

namespace detail {

void WriteLog(Severity severity, unsigned priority, const engine::Object* context,
              const MessageArgs& message, const LogSite& site) {
    Log::Logger().Log(severity, priority, context, message, site);
}

}  // namespace detail
}  // namespace framework

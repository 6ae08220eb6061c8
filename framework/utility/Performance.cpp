#include "framework/utility/Performance.h"

#include <chrono>

#include "framework/logging/Log.h"

namespace framework {

std::map<std::string, std::int64_t>& Performance::RegisteredExecutions() {
    static std::map<std::string, std::int64_t> executions;
    return executions;
}

std::int64_t Performance::NowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Performance::StartExecution(std::string_view key) {
    auto& executions = RegisteredExecutions();
    std::string name(key);
    if (executions.contains(name)) {
        Log::InfoFormat("The key {0} already is measured. ignoring", name);
        return;
    }
    executions.emplace(std::move(name), NowTicks());
}

void Performance::EndExecution(std::string_view key) {
    auto& executions = RegisteredExecutions();
    auto found = executions.find(std::string(key));
    if (found == executions.end()) {
        Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
        return;
    }
    const double seconds = static_cast<double>(NowTicks() - found->second) / 1e7;
    executions.erase(found);
    constexpr double frame = static_cast<double>(1.0f / 60.0f);
    Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key,
                    seconds, seconds / frame);
}

}  // namespace framework

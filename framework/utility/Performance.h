#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace framework {

// Measures named spans of execution on the steady clock and logs their length; main thread only.
class Performance {
public:
    // Start times in ticks of 100 ns.
    static std::map<std::string, std::int64_t>& RegisteredExecutions();

    static void StartExecution(std::string_view key);
    static void EndExecution(std::string_view key);

private:
    static std::int64_t NowTicks();
};

}  // namespace framework

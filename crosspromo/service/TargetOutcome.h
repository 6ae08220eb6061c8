#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

// How an impression or click target ended with one event: handled (no later target sees the
// event), passed on to the next target, or failed with a reason (logged, then the next target
// is asked).
struct TargetOutcome {
    bool handled = false;
    // Empty unless the target failed.
    std::string failure;

    static TargetOutcome Handled() { return {true, {}}; }
    static TargetOutcome PassedOn() { return {false, {}}; }
    static TargetOutcome Failed(std::string reason) { return {false, std::move(reason)}; }

    bool failed() const { return !failure.empty(); }
};

// Called once per event, on the main thread (at once when the target needs no wait).
using TargetCallback = std::function<void(TargetOutcome)>;

}  // namespace game

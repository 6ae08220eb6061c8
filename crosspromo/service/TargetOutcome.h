#pragma once

#include <string>
#include <utility>

#include "framework/utility/Future.h"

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

// What a target gives back for one event: a result set on the main thread (already set when
// the target needed no wait).
using TargetResult = framework::Future<TargetOutcome>;

inline TargetResult ResultOf(TargetOutcome outcome) {
    return TargetResult::FromResult(std::move(outcome));
}

}  // namespace game

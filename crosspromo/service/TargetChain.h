#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crosspromo/service/TargetOutcome.h"

namespace game {

// Offers one impression or click to targets in order until one handles it. A target that fails
// (by its outcome or by throwing) is logged and the next one is asked; when none handles the
// event, that is logged too. `done` runs once at the end. Main thread only.
class TargetChain {
public:
    // Starts one target on the event.
    using Step = std::function<TargetResult()>;
    struct Texts {
        // "{0}" is the failure.
        const char* targetFailed;
        const char* noTarget;
    };

    static void Run(std::vector<Step> steps, Texts texts, std::function<void()> done);
};

}  // namespace game

/*
 * Runs targets strictly one after another: each starts only after the one before it passed on or
 * failed. Run moves the steps into a shared state and asks the first; AskNext starts a step, and
 * Take turns its outcome into either Finish or another AskNext. With three steps where the first
 * passes on and the second handles, the third never starts.
 */
#include "crosspromo/service/TargetChain.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "framework/logging/Log.h"

namespace game {

using framework::Log;

namespace {

struct ChainState : std::enable_shared_from_this<ChainState> {
    std::vector<TargetChain::Step> steps;
    TargetChain::Texts texts{};
    std::function<void()> done;
    std::size_t next = 0;

    void Finish() {
        // Emptying done before the call makes a second Finish do nothing; a null done is skipped
        // as well.
        if (auto callback = std::exchange(done, nullptr)) {
            callback();
        }
    }

    void AskNext() {
        if (next >= steps.size()) {
            Log::Warning(texts.noTarget);
            Finish();
            return;
        }
        TargetChain::Step& step = steps[next++];
        std::optional<TargetResult> result;
        try {
            result = step();
        } catch (const std::exception& error) {
            Take(TargetOutcome::Failed(error.what()));
            return;
        }
        auto self = shared_from_this();
        // The captured self keeps the state alive while a target is still waiting after Run has
        // returned.
        result->Then([self](const TargetOutcome& outcome) { self->Take(outcome); });
    }

    void Take(const TargetOutcome& outcome) {
        if (outcome.failed()) {
            Log::WarningFormat(texts.targetFailed, outcome.failure);
            AskNext();
        } else if (outcome.handled) {
            Finish();
        } else {
            AskNext();
        }
    }
};

}  // namespace

void TargetChain::Run(std::vector<Step> steps, Texts texts, std::function<void()> done) {
    auto state = std::make_shared<ChainState>();
    state->steps = std::move(steps);
    state->texts = texts;
    state->done = std::move(done);
    state->AskNext();
}

}  // namespace game

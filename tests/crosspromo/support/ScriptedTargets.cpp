/*
 * Lets a test decide how the impression targets answer and see what they were offered. The service
 * holds the target objects, so these share one process-wide script: a test sets answers by
 * priority, ExecuteImpression records the call and then acts on the answer, and the test reads the
 * records back. Access to the script's data is locked, and its getters return copies. The targets
 * get into the type registry through RegisterScriptedTargets, which runs before the first test.
 */
#include "tests/crosspromo/support/ScriptedTargets.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/core/Core.h"
#include "framework/reflection/TypeRegistry.h"
#include "monetization/consent/IConsentService.h"
#include "monetization/identity/IAdvertisingIdService.h"
#include "monetization/identity/IApplicationMetadataService.h"
#include "tests/monetization/support/TestServices.h"

namespace crosspromo_test {

ScriptedTargets& ScriptedTargets::Script() {
    // Created on first use and kept until the process ends, so answers and records last across
    // tests until Reset clears them.
    static ScriptedTargets script;
    return script;
}

void ScriptedTargets::Reset() {
    std::lock_guard lock(mutex_);
    answers_.clear();
    calls_.clear();
    impressions_.clear();
    starts_.clear();
}

void ScriptedTargets::Set(int priority, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[priority] = answer;
}

ScriptedTargets::Answer ScriptedTargets::AnswerOf(int priority) const {
    std::lock_guard lock(mutex_);
    auto found = answers_.find(priority);
    // A priority without a scripted answer passes on, which is the state after Reset too.
    return found == answers_.end() ? Answer::PassOn : found->second;
}

void ScriptedTargets::Record(int priority, const game::DisplayedAdInfo& adInfo) {
    std::lock_guard lock(mutex_);
    calls_.push_back(priority);
    impressions_[priority].push_back(adInfo);
}

std::vector<int> ScriptedTargets::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<game::DisplayedAdInfo> ScriptedTargets::Impressions(int priority) const {
    std::lock_guard lock(mutex_);
    auto found = impressions_.find(priority);
    return found == impressions_.end() ? std::vector<game::DisplayedAdInfo>() : found->second;
}

void ScriptedTargets::NoteStart() {
    // A service counts as running when it is both found and initialized; one that is registered
    // but has not started yet is left out.
    auto running = [](auto* service) { return service != nullptr && service->IsInitialized(); };
    std::vector<std::string> started;
    if (running(framework::Core::GetService<game::IConsentService>())) {
        started.push_back("consent");
    }
    if (running(framework::Core::GetService<game::IAdvertisingIdService>())) {
        started.push_back("advertising id");
    }
    if (running(framework::Core::GetService<game::IApplicationMetadataService>())) {
        started.push_back("metadata");
    }
    // Locked only now, so the mutex is not held during the calls into the framework above. The
    // list is stored even when it is empty, which keeps one entry per target start.
    std::lock_guard lock(mutex_);
    starts_.push_back(std::move(started));
}

std::vector<std::vector<std::string>> ScriptedTargets::Starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

// Defined here and not in the header, so it is instantiated for the priorities registered below. A
// target of another priority has to be registered in this file too, or its ExecuteImpression will
// be missing at link time.
template <int P>
game::TargetResult ScriptedImpressionTarget<P>::ExecuteImpression(
    game::AdUnit, const game::DisplayedAdInfo& adInfo) {
    ScriptedTargets& script = ScriptedTargets::Script();
    // Recorded before the answer is chosen, so calls that fail or throw are in the log as well.
    script.Record(P, adInfo);
    switch (script.AnswerOf(P)) {
        case ScriptedTargets::Answer::PassOn:
            break;
        case ScriptedTargets::Answer::Handle:
            return game::ResultOf(game::TargetOutcome::Handled());
        case ScriptedTargets::Answer::Fail:
            return game::ResultOf(
                game::TargetOutcome::Failed("scripted failure of " + std::to_string(P)));
        case ScriptedTargets::Answer::Throw:
            throw std::runtime_error("scripted throw of " + std::to_string(P));
    }
    // Reached by the PassOn case; the other answers have returned or thrown by now.
    return game::ResultOf(game::TargetOutcome::PassedOn());
}

void RegisterScriptedTargets(framework::TypeRegistry& registry) {
    // The order -5, 30, 20 follows neither rising nor falling priority. A service that asked its
    // targets in registration order would call -5 first, and the recorded calls would show it.
    registry.Register<ScriptedImpressionTarget<-5>, game::IImpressionTarget>(
        "Tests.CrossPromo.ScriptedImpressionTargetMinus5");
    registry.Register<ScriptedImpressionTarget<30>, game::IImpressionTarget>(
        "Tests.CrossPromo.ScriptedImpressionTarget30");
    registry.Register<ScriptedImpressionTarget<20>, game::IImpressionTarget>(
        "Tests.CrossPromo.ScriptedImpressionTarget20");
}

namespace {

// The registry is filled and sealed before the first test, so that every suite of the binary,
// whichever runs first in a process, finds the same types; the game's own start-up then
// registers nothing.
class Registration : public ::testing::Environment {
public:
    void SetUp() override { monetization_test::EnsureServiceTypes(); }
};

// The variable is there for its initializer, which runs before main and thus before the tests are
// started. The test framework takes ownership of the object, so it is not deleted here.
[[maybe_unused]] ::testing::Environment* const registration =
    ::testing::AddGlobalTestEnvironment(new Registration);

}  // namespace

}  // namespace crosspromo_test

#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "crosspromo/service/IImpressionTarget.h"

namespace framework {
class TypeRegistry;
}

namespace crosspromo_test {

// Impression targets of the tests, found by the service like every target: three classes of
// priorities 30, 20 and -5 (registered in another order). Unscripted, each passes every
// impression on, so they change nothing for tests that do not script them. Every call is
// recorded by priority.
class ScriptedTargets {
public:
    enum class Answer { PassOn, Handle, Fail, Throw };

    static ScriptedTargets& Script();

    void Reset();
    void Set(int priority, Answer answer);
    Answer AnswerOf(int priority) const;
    void Record(int priority, const game::DisplayedAdInfo& adInfo);
    std::vector<int> Calls() const;
    // What the target of that priority was offered, in order.
    std::vector<game::DisplayedAdInfo> Impressions(int priority) const;
    // Called as a target starts: notes which of the services the cross-promotion service
    // starts after were already running ("consent", "advertising id", "metadata").
    void NoteStart();
    // One list per target start, in order.
    std::vector<std::vector<std::string>> Starts() const;

private:
    mutable std::mutex mutex_;
    std::map<int, Answer> answers_;
    std::vector<int> calls_;
    std::map<int, std::vector<game::DisplayedAdInfo>> impressions_;
    std::vector<std::vector<std::string>> starts_;
};

template <int P>
class ScriptedImpressionTarget : public game::IImpressionTarget {
public:
    int Priority() const override { return P; }
    void Initialize() override { ScriptedTargets::Script().NoteStart(); }
    void Deinitialize() override {}
    game::TargetResult ExecuteImpression(game::AdUnit,
                                         const game::DisplayedAdInfo& adInfo) override;
};

// Adds the targets above to the registry; the game tests' one registration
// (monetization_test::EnsureServiceTypes) calls it before sealing.
void RegisterScriptedTargets(framework::TypeRegistry& registry);

}  // namespace crosspromo_test

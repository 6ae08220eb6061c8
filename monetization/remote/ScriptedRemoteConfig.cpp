/*
 * Answers fetches from a script. FetchRemoteConfig only queues an answer with its due time, and
 * OnFrame later delivers what is due, so an outcome is never raised inside the fetch.
 */
#include "monetization/remote/ScriptedRemoteConfig.h"

#include <utility>

#include "platform/engine/EngineLocal.h"
#include "platform/engine/Time.h"

namespace game {

ScriptedRemoteConfig* ScriptedRemoteConfig::Service() {
    ScriptedRemoteConfig& script = Script();
    return script.plan.installed ? &script : nullptr;
}

ScriptedRemoteConfig& ScriptedRemoteConfig::Script() {
    return engine::EngineLocal<ScriptedRemoteConfig>::Get();
}

void ScriptedRemoteConfig::FetchRemoteConfig() {
    ++fetchCount_;
    // The queued answers go first, one per fetch; everyFetch serves once they are used up.
    std::optional<FetchAnswer> answer = plan.everyFetch;
    if (!plan.fetches.empty()) {
        answer = plan.fetches.front();
        plan.fetches.pop_front();
    }
    if (answer) {
        pending_.push_back({*answer, engine::Time::unscaledTime() + answer->afterSeconds});
    }
}

void ScriptedRemoteConfig::SetLoaded(Values loaded) {
    values_ = std::move(loaded);
    loaded_ = true;
}

void ScriptedRemoteConfig::OnFrame() {
    const double now = engine::Time::unscaledTime();
    // Due answers are moved out before events are raised, because a listener may fetch again and
    // so change pending_.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& pending) {
        if (pending.due > now) {
            return false;
        }
        due.push_back(pending);
        return true;
    });
    for (const Pending& pending : due) {
        if (pending.answer.succeeds) {
            // Loaded before the event, so listeners already read the new values.
            SetLoaded(plan.values);
            RemoteConfigLoadingSucceeded.Raise();
        } else {
            RemoteConfigLoadingFailed.Raise();
        }
    }
}

}  // namespace game

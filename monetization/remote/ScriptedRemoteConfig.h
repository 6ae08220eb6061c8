#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "monetization/remote/IRemoteValuesSource.h"
#include "platform/engine/Engine.h"

namespace game {

// The stand-in for the remote configuration service until the service itself is connected: one
// per engine, scripted by tests and by the headless stand-in script. Each fetch takes the next
// scripted answer (else the default answer, else none: a fetch that never ends) and delivers it
// after its delay in real time, at the frame's callback point after the behaviours' Update.
class ScriptedRemoteConfig final : public IRemoteValuesSource {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::AfterUpdate;

    struct FetchAnswer {
        bool succeeds = true;
        double afterSeconds = 0;
    };

    explicit ScriptedRemoteConfig(engine::Engine&) {}

    // The running engine's stand-in, or null when the script says no service is installed.
    static ScriptedRemoteConfig* Service();
    static ScriptedRemoteConfig& Script();

    bool IsRemoteConfigLoaded() const override { return loaded_; }
    const Values& RemoteConfig() const override { return values_; }
    void FetchRemoteConfig() override;

    // Whether a service is installed at all; the values a successful fetch loads; the answers
    // of the next fetches, then the answer of every later one.
    struct Plan {
        bool installed = true;
        Values values;
        std::deque<FetchAnswer> fetches;
        std::optional<FetchAnswer> everyFetch;
    };
    Plan plan;
    // Loads `values` at once, as after a fetch that already ended.
    void SetLoaded(Values loaded);

    int fetchCount() const { return fetchCount_; }

    void OnFrame();

private:
    struct Pending {
        FetchAnswer answer;
        double due;
    };

    std::vector<Pending> pending_;
    bool loaded_ = false;
    Values values_;
    int fetchCount_ = 0;
};

}  // namespace game

#pragma once

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

// State that belongs to the running engine rather than to the process: a platform service
// (audio mixer, render model, device stand-in) that must start fresh with every engine, so one
// test or relaunch never sees another's state. The engine owns the state through a frame hook
// that holds it, so it dies with the engine; the static weak reference only observes it.
template <class T>
class EngineLocal {
public:
    // Created on first use while an engine runs; throws when none does.
    static T& Get() {
        if (std::shared_ptr<T> state = slot().lock()) {
            return *state;
        }
        Engine& engine = Engine::Current();
        auto state = std::make_shared<T>(engine);
        slot() = state;
        engine.AddFrameHook(T::kFramePhase, [state] { state->OnFrame(); });
        return *state;
    }

    // Null when no engine has asked for it yet (or the engine that had it is gone).
    static T* TryGet() { return slot().lock().get(); }

private:
    static std::weak_ptr<T>& slot() {
        static std::weak_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine

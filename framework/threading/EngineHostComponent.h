#pragma once

#include "framework/utility/Event.h"
#include "platform/engine/Behaviour.h"

namespace framework {

struct EngineHostEvents {
    Event<> UpdateEvent;
    Event<> LateUpdateEvent;
    Event<bool> ApplicationPauseEvent;
    Event<bool> ApplicationFocusEvent;
    Event<> ApplicationQuitEvent;
    Event<> DisableEvent;
};

// Forwards the engine's callbacks as events and drains the main-thread queue right after the
// per-frame event.
class EngineHostComponent : public engine::Behaviour, public EngineHostEvents {
public:
    void Update() override;
    void LateUpdate() override { LateUpdateEvent.Raise(); }
    void OnApplicationPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
    void OnApplicationFocus(bool focused) override { ApplicationFocusEvent.Raise(focused); }
    void OnApplicationQuit() override { ApplicationQuitEvent.Raise(); }
    void OnDisable() override { DisableEvent.Raise(); }
};

}  // namespace framework

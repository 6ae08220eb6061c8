#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace game {

// Folds the platform's pause and focus callbacks into one pause flag: losing focus counts as a
// pause, and the event fires once per change even when both callbacks report it.
class ApplicationPauseHelper final : public engine::Behaviour {
public:
    static bool IsApplicationPaused() { return paused_; }
    static engine::Event<bool>& ApplicationPausedEvent() { return event_; }
    static void SetPauseState(bool paused);

    void OnApplicationPause(bool paused) override { SetPauseState(paused); }
    void OnApplicationFocus(bool focused) override { SetPauseState(!focused); }

private:
    static inline bool paused_ = false;
    static inline engine::Event<bool> event_;
};

}  // namespace game

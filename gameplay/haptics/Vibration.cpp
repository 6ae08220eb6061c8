/*
 * Passes each play call through Pulse, which asks the switch first, then the time limit, and only
 * then fires the device impact.
 */
#include "gameplay/haptics/Vibration.h"

#include "gameplay/haptics/VibrationController.h"
#include "platform/device/Haptics.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/Time.h"

namespace game {
namespace {

// The limit restarts with the engine, whose game time starts again at 0.
struct VibrationState {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit VibrationState(engine::Engine&) {}
    void OnFrame() {}
    double allowNext = 0;
};

// A refused pulse leaves allowNext alone, while a forced one skips the check but still pushes the
// limit on. A pulse at 10.0 s sets it to about 10.15, so an unforced call at 10.1 is dropped and
// one at 10.2 plays.
void Pulse(device::ImpactStrength strength, bool force) {
    if (!VibrationController::IsVibrationEnabled()) {
        return;
    }
    VibrationState& state = engine::EngineLocal<VibrationState>::Get();
    const double now = engine::Time::time();
    if (!force && state.allowNext > now) {
        return;
    }
    state.allowNext = now + Vibration::maxVibrationInterval;
    device::Haptics::Impact(strength);
}

}  // namespace

void Vibration::PlayLightVibe(bool force) {
    Pulse(device::ImpactStrength::Light, force);
}
void Vibration::PlayMediumVibe(bool force) {
    Pulse(device::ImpactStrength::Medium, force);
}
void Vibration::PlayHeavyVibe() {
    Pulse(device::ImpactStrength::Heavy, false);
}
bool Vibration::HaveHapticVibration() {
    return device::Haptics::IsSupported();
}

double Vibration::allowNextSlightVibeTime() {
    return engine::EngineLocal<VibrationState>::Get().allowNext;
}

}  // namespace game

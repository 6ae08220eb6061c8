/*
 * Times one sound slot played through SfxManager. InvokePlaySfx picks the slot, then either leaves
 * the start to Update or calls Play, which starts it directly or through FadeIn. The two wait
 * flags tell Update whether a start or a timed stop is still due. StopSfx drops both waits and the
 * running fade, then ends the slot at once or through FadeOut. Both fades share one handle, so
 * starting one replaces the other.
 */
#include "gameplay/sound/SfxPlayHandler.h"

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

namespace game {
namespace {

float Progress(double end, float duration) {
    // With an end of 10 and a duration of 2, time 9 gives 1 - 1 / 2 = 0.5. The times are
    // subtracted as doubles, so the fade stays smooth when game time has grown large.
    return engine::Mathf::Clamp01(1.0f - static_cast<float>(end - engine::Time::time()) / duration);
}

}  // namespace

void SfxPlayHandler::Awake() {
    SetReceivesUpdates(useTimeForDelay);
    if (startOnAwake) {
        InvokePlaySfx();
    }
}

void SfxPlayHandler::InvokePlaySfx() {
    if (clips.empty()) {
        return;
    }
    waitForPlay_ = false;
    waitForStop_ = false;
    playedSfx_ = clips.size() == 1 ? clips.front()
                                   : clips[static_cast<std::size_t>(
                                         engine::Random::Range(0, static_cast<int>(clips.size())))];
    waitForStop_ = playDuration > 0;
    playTime_ = engine::Time::time();
    if (delay > 0 && useTimeForDelay) {
        waitForPlay_ = true;
        SetReceivesUpdates(true);
        return;
    }
    // A timed stop of a handler that starts at once counts from this call.
    if (waitForStop_) {
        SetReceivesUpdates(true);
    }
    Play(delay);
}

void SfxPlayHandler::Play(float withDelay) {
    if (useStartDuration) {
        // An older fade left running would keep writing its own volume and pitch to the slot.
        StopRoutine(fade_);
        fade_ = StartRoutine(FadeIn(withDelay));
        return;
    }
    if (SfxManager* manager = SfxManager::Instance()) {
        manager->PlaySound(playedSfx_, volume, pitch, withDelay, loop);
    }
}

void SfxPlayHandler::Update() {
    const double now = engine::Time::time();
    // Called at time 10 with a delay of 2 and a playDuration of 3, the sound starts in the first
    // update at or after 12 and stops in the first at or after 15. One long frame can pass both
    // points.
    if (waitForPlay_ && now >= playTime_ + delay) {
        waitForPlay_ = false;
        if (!waitForStop_) {
            SetReceivesUpdates(false);
        }
        // The delay has already run out here; passing it on would apply it twice.
        Play(0);
    }
    if (waitForStop_ && now >= playTime_ + delay + playDuration) {
        waitForStop_ = false;
        StopSlot();
        SetReceivesUpdates(false);
    }
}

void SfxPlayHandler::StopSfx() {
    if (useStopDuration) {
        Stop(stopDuration, stopVolume, stopPitch);
    } else {
        Stop(0, stopVolume, stopPitch);
    }
}

void SfxPlayHandler::StopSfx(float duration, float endVolume, float endPitch) {
    Stop(duration, endVolume, endPitch);
}

void SfxPlayHandler::Stop(float duration, float endVolume, float endPitch) {
    // Without this, a sound stopped during its delay would still start later.
    waitForPlay_ = false;
    waitForStop_ = false;
    StopRoutine(fade_);
    if (duration > 0.001f) {
        fade_ = StartRoutine(FadeOut(duration, endVolume, endPitch));
    } else {
        StopSlot();
    }
    SetReceivesUpdates(false);
}

void SfxPlayHandler::StopSlot() {
    if (SfxManager* manager = SfxManager::Instance()) {
        // Slots are shared through the manager, so this also silences the same slot when something
        // else started it.
        manager->StopSound(playedSfx_);
    }
}

engine::Routine SfxPlayHandler::FadeIn(float withDelay) {
    const double end = engine::Time::time() + startDuration;
    if (SfxManager* manager = SfxManager::Instance()) {
        manager->PlaySound(playedSfx_, startVolume, startPitch, withDelay, loop);
    }
    while (true) {
        co_await engine::EndOfFrame{};
        const float t = Progress(end, startDuration);
        // Existing() avoids a scene search every frame if the manager goes away during the fade.
        if (SfxManager* manager = SfxManager::Existing()) {
            manager->SetSoundVolume(playedSfx_, engine::Mathf::Lerp(startVolume, volume, t));
            manager->SetSoundPitch(playedSfx_, engine::Mathf::Lerp(startPitch, pitch, t));
        }
        // Tested after the values are written, so the last pass has t = 1 and lands on the target
        // volume and pitch.
        if (engine::Time::time() >= end) {
            co_return;
        }
    }
}

engine::Routine SfxPlayHandler::FadeOut(float duration, float endVolume, float endPitch) {
    const double end = engine::Time::time() + duration;
    while (true) {
        co_await engine::EndOfFrame{};
        const float t = Progress(end, duration);
        SfxManager* manager = SfxManager::Existing();
        if (manager != nullptr) {
            // The ramp begins at the configured volume, not the slot's current one: from 1 to 0.5
            // it passes 0.75 halfway.
            manager->SetSoundVolume(playedSfx_, engine::Mathf::Lerp(volume, endVolume, t));
            manager->SetSoundPitch(playedSfx_, engine::Mathf::Lerp(pitch, endPitch, t));
        }
        if (engine::Time::time() >= end) {
            if (manager != nullptr) {
                // The end volume may be above 0, so the slot has to be stopped explicitly.
                manager->StopSound(playedSfx_);
            }
            co_return;
        }
    }
}

void SfxPlayHandler::OnDisable() {
    if (useTimeForDelay) {
        SetReceivesUpdates(false);
    }
    // The audio source sits on the manager's object, so disabling this one would not silence a
    // loop.
    if (stopOnDisable || loop) {
        if (SfxManager* manager = SfxManager::Existing()) {
            manager->StopSound(playedSfx_);
        }
    }
}

void SfxPlayHandler::OnDestroy() {
    if (stopOnDisable || loop) {
        if (SfxManager* manager = SfxManager::Existing()) {
            manager->StopSound(playedSfx_);
        }
    }
}

}  // namespace game

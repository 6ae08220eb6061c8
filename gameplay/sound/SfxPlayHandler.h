#pragma once

#include <vector>

#include "gameplay/sound/ClipType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace game {

// A scene component that plays one of its slots (picked at random when it lists several)
// through the sound-effect player, with an optional delay, fade-in, fade-out and timed stop.
// Its times are game times.
class SfxPlayHandler final : public engine::Behaviour {
public:
    bool startOnAwake = false;
    bool stopOnDisable = false;
    bool loop = false;
    // Above 0: stop this long after the (delayed) start.
    float playDuration = -1;
    float volume = 1;
    float pitch = 1;
    float delay = 0;
    // Count the delay here in game time instead of handing it to the audio source.
    bool useTimeForDelay = false;
    std::vector<ClipType> clips;
    bool useStartDuration = false;
    float startDuration = 1;
    float startVolume = 0.5f;
    float startPitch = 0.5f;
    bool useStopDuration = false;
    float stopDuration = 1;
    float stopVolume = 0.5f;
    float stopPitch = 0.5f;

    void InvokePlaySfx();
    void StopSfx();
    void StopSfx(float stopDuration, float endVolume, float endPitch);

    ClipType playedSfx() const { return playedSfx_; }
    bool waitForPlay() const { return waitForPlay_; }
    bool waitForStop() const { return waitForStop_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play(float withDelay);
    void Stop(float duration, float endVolume, float endPitch);
    void StopSlot();
    engine::Routine FadeIn(float withDelay);
    engine::Routine FadeOut(float duration, float endVolume, float endPitch);

    ClipType playedSfx_ = ClipType::flag;
    bool waitForPlay_ = false;
    bool waitForStop_ = false;
    // Game time from which the delay and the timed stop count; -1 until the first play.
    double playTime_ = -1;
    engine::RoutineHandle fade_;
};

}  // namespace game

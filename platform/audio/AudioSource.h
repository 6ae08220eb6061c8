#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackEnd.h"
#include "platform/engine/Behaviour.h"

namespace audio {

class AudioClip;

// Plays one clip at a time on its object: once or looping, at its volume and pitch, now or
// after a delay. Playing again restarts the clip. Disabling the source stops it.
class AudioSource final : public engine::Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Plays the clip when the source first becomes enabled.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Playback speed, clamped to -3..3; the clip plays at |pitch| and a pitch of 0 holds it.
    void SetPitch(float pitch);

    void Play();
    // Starts after `delay` seconds of real time; a delay of 0 or less plays at once.
    void PlayDelayed(float delay);
    void Stop();
    // True from Play (or PlayDelayed) until Stop, or until a clip that does not loop ends.
    bool isPlaying() const { return state_ != State::Stopped; }
    // Seconds into the clip (0 while waiting for a delayed start).
    float time() const { return position_; }
    // For an output that plays the sources itself: each Play or PlayDelayed is a new take,
    // numbered uniquely for the engine; a take is waiting while its delay runs, and once it is
    // over it either ran to its end or was stopped.
    std::uint64_t take() const { return take_; }
    bool waiting() const { return state_ == State::Waiting; }
    float delayLeft() const { return state_ == State::Waiting ? delayLeft_ : 0.0f; }
    bool endedByItself() const { return endedByItself_; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by the mixer with the real time that passed.
    void Advance(float seconds);

private:
    enum class State { Stopped, Waiting, Playing };

    void StartAt(double at, float position);
    void Submit(AudioEventKind kind, double at) const;

    State state_ = State::Stopped;
    float volume_ = 1;
    float pitch_ = 1;
    float position_ = 0;
    float delayLeft_ = 0;
    double startAt_ = 0;
    std::uint64_t take_ = 0;
    bool endedByItself_ = false;
    bool awoken_ = false;
};

}  // namespace audio

/*
 * Keeps the game-side playback state of one source and reports its changes to the back end as
 * events. Play and PlayDelayed begin a new take, Advance moves it on by the real time passed, and
 * Stop or the clip's end closes it. No samples are touched here: the position is worked out from
 * elapsed time and pitch alone.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"

namespace audio {

AudioSource::AudioSource() {
    AudioSystem::Current().Add(*this);
}

AudioSource::~AudioSource() {
    // The audio system may already be gone when a source is destroyed; then there is no list to
    // leave.
    if (AudioSystem* system = engine::EngineLocal<AudioSystem>::TryGet()) {
        system->Remove(*this);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = engine::Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = engine::Mathf::Clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
    if (clip == nullptr) {
        return;
    }
    // A take still waiting has sent no Start event, so replacing it sends no Stop either.
    if (state_ == State::Playing) {
        Submit(AudioEventKind::Stop, AudioSystem::Current().now());
    }
    const double now = AudioSystem::Current().now();
    take_ = AudioSystem::Current().NextTake();
    endedByItself_ = false;
    if (delay > 0) {
        state_ = State::Waiting;
        delayLeft_ = delay;
        position_ = 0;
        startAt_ = now + delay;
        return;
    }
    StartAt(now, 0);
}

void AudioSource::Stop() {
    if (state_ == State::Playing) {
        Submit(AudioEventKind::Stop, AudioSystem::Current().now());
    }
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::OnEnable() {
    // Only the first enabling can start the clip; enabling the source again later leaves it
    // stopped.
    if (!awoken_) {
        awoken_ = true;
        if (playOnAwake) {
            Play();
        }
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StartAt(double at, float position) {
    state_ = State::Playing;
    startAt_ = at;
    position_ = position;
    Submit(AudioEventKind::Start, at);
}

void AudioSource::Advance(float seconds) {
    if (state_ == State::Waiting) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) {
            return;
        }
        // Time past the end of the delay counts as playback: with 0.010 s left and a frame of
        // 0.016 s, the clip is already 0.006 s in.
        const float late = -delayLeft_;
        StartAt(startAt_, 0);
        seconds = late;
    }
    if (state_ != State::Playing || clip == nullptr) {
        return;
    }
    position_ += seconds * std::fabs(pitch_);
    const float length = clip->length();
    if (position_ < length) {
        return;
    }
    if (loop && length > 0) {
        position_ = std::fmod(position_, length);
        return;
    }
    Submit(AudioEventKind::End, AudioSystem::Current().now());
    // Lets an output tell a clip that ran out from one that was cut, as both end up Stopped.
    endedByItself_ = true;
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::Submit(AudioEventKind kind, double at) const {
    AudioEvent event;
    event.kind = kind;
    event.source = gameObject().name();
    event.clip = clip != nullptr ? clip->name() : std::string();
    event.time = at;
    event.volume = volume_;
    event.pitch = pitch_;
    event.loop = loop;
    AudioSystem::Current().backEnd().Submit(event);
}

}  // namespace audio

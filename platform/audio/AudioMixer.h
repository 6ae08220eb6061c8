#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

class AudioClip;

// A clip's samples as the mixer reads them: floats in -1..1, mono or stereo interleaved (the
// first two channels of a clip with more), at the clip's own rate.
struct MixerClip {
    std::vector<float> samples;
    int channels = 1;
    int frequency = 1;
    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    static std::shared_ptr<const MixerClip> From(const AudioClip& clip);
};

// Mixes voices into interleaved stereo float frames at the output's rate: each voice plays a
// clip at its volume, at its pitch by resampling (a pitch of 2 plays twice as fast and ends in
// half the time; the sign is ignored and 0 holds the voice), once or looping, after an optional
// delay counted in output frames. The listener's volume scales the sum; while the listener is
// paused the output is silent and nothing moves on, delays included. Not thread-safe: the
// owner serialises calls (the audio device's lock).
class AudioMixer {
public:
    explicit AudioMixer(int outputFrequency) : outputFrequency_(outputFrequency) {}

    // Starts voice `id` from the clip's start (a voice with that id already there restarts).
    void Play(std::uint64_t id, std::shared_ptr<const MixerClip> clip, float volume, float pitch,
              bool loop, float delaySeconds);
    // Changes a voice that is there; nothing otherwise.
    void Set(std::uint64_t id, float volume, float pitch, bool loop);
    void Stop(std::uint64_t id);
    // The voice is waiting or playing (a voice that ended is gone).
    bool Has(std::uint64_t id) const;
    int voices() const { return static_cast<int>(voices_.size()); }

    void SetListener(float volume, bool paused);
    int outputFrequency() const { return outputFrequency_; }

    // Writes `frames` stereo frames (2 floats each) into `out`, and moves every voice on.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<const MixerClip> clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        std::int64_t delayFrames = 0;
        double position = 0;  // in clip frames
    };
    // Adds the voice into `out`; false when it reached its end.
    bool MixVoice(Voice& voice, float* out, int frames) const;

    int outputFrequency_;
    float listenerVolume_ = 1;
    bool paused_ = false;
    std::vector<Voice> voices_;
};

}  // namespace audio

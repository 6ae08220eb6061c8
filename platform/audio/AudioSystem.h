#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackEnd.h"
#include "platform/engine/Engine.h"

namespace audio {

class AudioClip;
class AudioSource;

// The running engine's mixer: the live sources, the listener's volume and pause, the loaded
// clips and the back end. Playback advances in real time at the start of every frame, so a
// sound keeps its pace when the game's time scale changes, and stands still while paused.
class AudioSystem {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;

    explicit AudioSystem(engine::Engine& engine);

    static AudioSystem& Current();

    float listenerVolume = 1;
    bool paused = false;

    IAudioBackEnd& backEnd() { return *backEnd_; }
    // Null unless the recording back end is in use (the default).
    RecordingAudioBackEnd* recording() { return recording_; }
    void SetBackEnd(std::unique_ptr<IAudioBackEnd> backEnd);

    std::shared_ptr<const AudioClip> FindClip(std::string_view name) const;
    void CacheClip(std::shared_ptr<const AudioClip> clip);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // Every source that exists, playing or not.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    std::uint64_t NextTake() { return ++takes_; }
    double now() const;

    void OnFrame();

private:
    engine::Engine& engine_;
    std::unique_ptr<IAudioBackEnd> backEnd_;
    RecordingAudioBackEnd* recording_ = nullptr;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    std::uint64_t takes_ = 0;
};

// What the recording back end heard, for tests.
RecordingAudioBackEnd& Recording();

}  // namespace audio

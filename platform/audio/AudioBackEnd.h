#pragma once

#include <string>
#include <vector>

namespace audio {

enum class AudioEventKind { Start, Stop, End };

// One thing the output was told: a source started a clip, was stopped, or reached the clip's
// end. `time` is the engine's real time (seconds since start) at which it happened; volume and
// pitch are the source's at that moment (the listener's volume applies on top).
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Start;
    std::string source;  // the source's object name
    std::string clip;
    double time = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Where playing sounds go: a recorder in tests and headless runs, the sound device in a window.
class IAudioBackEnd {
public:
    virtual ~IAudioBackEnd() = default;
    virtual void Submit(const AudioEvent& event) = 0;
};

// Keeps every event so tests can read what played, when, and how loud.
class RecordingAudioBackEnd final : public IAudioBackEnd {
public:
    void Submit(const AudioEvent& event) override { events_.push_back(event); }
    const std::vector<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

    // The clips of the Start events, in order.
    std::vector<std::string> StartedClips() const;

private:
    std::vector<AudioEvent> events_;
};

}  // namespace audio

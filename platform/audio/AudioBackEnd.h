#pragma once

#include <cstddef>
#include <deque>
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

// Keeps the latest events so tests can read what played, when, and how loud. A long headless
// session plays into it too, so it holds at most `kCapacity` events and drops the oldest.
class RecordingAudioBackEnd final : public IAudioBackEnd {
public:
    static constexpr std::size_t kCapacity = 4096;

    void Submit(const AudioEvent& event) override;
    const std::deque<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

    // The clips of the Start events, in order.
    std::vector<std::string> StartedClips() const;

private:
    std::deque<AudioEvent> events_;
};

}  // namespace audio

/*
 * Records audio events in order of arrival, up to a fixed number; StartedClips filters what is
 * still held, so starts already dropped are missing from it.
 */
#include "platform/audio/AudioBackEnd.h"

namespace audio {

void RecordingAudioBackEnd::Submit(const AudioEvent& event) {
    if (events_.size() >= kCapacity) {
        events_.pop_front();
    }
    events_.push_back(event);
}

std::vector<std::string> RecordingAudioBackEnd::StartedClips() const {
    std::vector<std::string> clips;
    for (const AudioEvent& event : events_) {
        if (event.kind == AudioEventKind::Start) {
            clips.push_back(event.clip);
        }
    }
    return clips;
}

}  // namespace audio

#include "platform/audio/AudioBackEnd.h"

namespace audio {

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

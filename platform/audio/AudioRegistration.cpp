/*
 * Registers AudioSource with the component registry, giving the names by which its fields and
 * methods can be reached; the clip field relies on the codec in AudioClipField.h.
 */
#include "platform/audio/AudioRegistration.h"

#include "platform/audio/AudioClipField.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistration.h"

namespace audio {

void RegisterAudioTypes(engine::ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace audio

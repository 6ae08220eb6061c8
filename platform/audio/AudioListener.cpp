/*
 * Forwards the listener's volume and pause to the current engine's AudioSystem, so these static
 * calls keep no state and act on whichever system is current.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/math/Mathf.h"

namespace audio {

float AudioListener::volume() {
    return AudioSystem::Current().listenerVolume;
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().listenerVolume = engine::Mathf::Clamp01(volume);
}
bool AudioListener::pause() {
    return AudioSystem::Current().paused;
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().paused = paused;
}

}  // namespace audio

#pragma once

#include <memory>
#include <vector>

#include "gameplay/sound/ClipType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio

namespace engine {
class GameObject;
}

namespace game {

// Every sound of the game: one audio source per slot on the manager's object, so a slot plays
// one instance at a time and playing it again restarts it. While the stored switch
// "sfxEnabled" is off nothing starts or changes; stopping still works, so a loop that began
// before the switch went off does not run on until the scene reloads.
class SfxManager final : public engine::Behaviour {
public:
    // Indexed by ClipType.
    std::vector<std::shared_ptr<const audio::AudioClip>> clips;
    // The sound toggle's two faces.
    std::vector<engine::Handle<engine::GameObject>> soundOnObjects;
    std::vector<engine::Handle<engine::GameObject>> soundOffObjects;

    // The scene's manager, found and initialised on first use after a load; null without one.
    static SfxManager* Instance();
    // The manager found earlier, if it still exists; never searches the scene.
    static SfxManager* Existing() { return instance_.get(); }

    // Once, at volume 1 and pitch 1, from the start.
    void PlaySound(ClipType clip);
    // A looping call leaves a slot that is already playing alone; a delay above 1 ms is
    // handed to the audio source.
    void PlaySound(ClipType clip, float volume, float pitch, float delay, bool loop);
    // Starts looping at volume 1 unless the slot is already playing.
    void PlaySoundLoop(ClipType clip, float pitch = 1);
    void StopSound(ClipType clip);
    // Only during a run, and only on a playing slot.
    void SetSoundPitch(ClipType clip, float pitchVal);
    void SetSoundVolume(ClipType clip, float volumeVal);
    // The sound toggle's handler.
    void SwitchSoundEnabled();

    bool soundEnabled() const { return soundEnabled_; }
    // The slot's source; null for a slot without a clip.
    audio::AudioSource* source(ClipType clip) const;

private:
    void Init();
    void ReadSwitch();
    void ShowToggleFaces();

    static inline engine::Handle<SfxManager> instance_;
    std::vector<engine::Handle<audio::AudioSource>> audioSources_;
    bool initialized_ = false;
    bool soundEnabled_ = true;
};

}  // namespace game

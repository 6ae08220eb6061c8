/*
 * Maps a ClipType to an audio source and plays it. The first Instance() call that finds the
 * manager runs Init, which adds one source per entry of clips in list order, so the enum value
 * serves as the index. Starting and adjusting a sound depend on the cached switch, while StopSound
 * ignores it. SwitchSoundEnabled flips the stored setting, then refreshes the cache and the
 * toggle's faces from it.
 */
#include "gameplay/sound/SfxManager.h"

#include "gameplay/runflow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"

namespace game {
namespace {
constexpr const char* kSwitchKey = "sfxEnabled";
}

SfxManager* SfxManager::Instance() {
    // The handle yields null once its manager is destroyed, so the first call after a reload
    // searches again.
    if (SfxManager* found = instance_.get()) {
        return found;
    }
    SfxManager* found = engine::FindFirstObject<SfxManager>();
    if (found != nullptr) {
        instance_ = found;
        found->Init();
    }
    return found;
}

void SfxManager::Init() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    for (const auto& clip : clips) {
        // An empty entry gets a source too; skipping it would shift the later slots away from
        // their ClipType values.
        auto* source = gameObject().AddComponent<audio::AudioSource>();
        source->clip = clip;
        audioSources_.emplace_back(source);
    }
    ReadSwitch();
}

void SfxManager::ReadSwitch() {
    soundEnabled_ = engine::Settings().GetInt(kSwitchKey, 1) == 1;
    ShowToggleFaces();
}

void SfxManager::ShowToggleFaces() {
    for (const auto& object : soundOnObjects) {
        if (object) {
            object->SetActive(soundEnabled_);
        }
    }
    for (const auto& object : soundOffObjects) {
        if (object) {
            object->SetActive(!soundEnabled_);
        }
    }
}

audio::AudioSource* SfxManager::source(ClipType clip) const {
    // A negative value wraps to a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(clip);
    return index < audioSources_.size() ? audioSources_[index].get() : nullptr;
}

void SfxManager::PlaySound(ClipType clip) {
    audio::AudioSource* slot = source(clip);
    if (!soundEnabled_ || slot == nullptr) {
        return;
    }
    // The slot keeps whatever an earlier call set, so loop, volume and pitch are reset before
    // playing.
    slot->loop = false;
    slot->SetVolume(1);
    slot->SetPitch(1);
    slot->Play();
}

void SfxManager::PlaySound(ClipType clip, float volume, float pitch, float delay, bool loop) {
    audio::AudioSource* slot = source(clip);
    if (!soundEnabled_ || slot == nullptr || (loop && slot->isPlaying())) {
        return;
    }
    slot->loop = loop;
    slot->SetVolume(volume);
    slot->SetPitch(pitch);
    if (delay > 0.001f) {
        slot->PlayDelayed(delay);
    } else {
        slot->Play();
    }
}

void SfxManager::PlaySoundLoop(ClipType clip, float pitch) {
    audio::AudioSource* slot = source(clip);
    if (!soundEnabled_ || slot == nullptr || slot->isPlaying()) {
        return;
    }
    slot->loop = true;
    slot->SetVolume(1);
    slot->SetPitch(pitch);
    slot->Play();
}

void SfxManager::StopSound(ClipType clip) {
    audio::AudioSource* slot = source(clip);
    if (slot != nullptr && slot->isPlaying()) {
        slot->Stop();
    }
}

void SfxManager::SetSoundPitch(ClipType clip, float pitchVal) {
    audio::AudioSource* slot = source(clip);
    // Outside a run the change is dropped and the slot keeps the pitch it has.
    if (soundEnabled_ && GameManager::inGameplay && slot != nullptr && slot->isPlaying()) {
        slot->SetPitch(pitchVal);
    }
}

void SfxManager::SetSoundVolume(ClipType clip, float volumeVal) {
    audio::AudioSource* slot = source(clip);
    if (soundEnabled_ && GameManager::inGameplay && slot != nullptr && slot->isPlaying()) {
        slot->SetVolume(volumeVal);
    }
}

void SfxManager::SwitchSoundEnabled() {
    // Played under the old setting: switching off still clicks, switching on is silent.
    PlaySound(ClipType::buttonDown);
    const bool storedOn = engine::Settings().GetInt(kSwitchKey, 1) == 1;
    engine::Settings().SetInt(kSwitchKey, storedOn ? 0 : 1);
    ReadSwitch();
}

}  // namespace game

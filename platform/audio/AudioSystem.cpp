/*
 * Owns the back end and the clip cache, and keeps a list of the live sources without owning them.
 * Sources add and remove themselves, and OnFrame advances them by unscaled time unless the
 * listener is paused. A new system starts with the recording back end until SetBackEnd replaces
 * it.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/EngineLocal.h"

namespace audio {

AudioSystem::AudioSystem(engine::Engine& engine) : engine_(engine) {
    auto recording = std::make_unique<RecordingAudioBackEnd>();
    recording_ = recording.get();
    backEnd_ = std::move(recording);
}

AudioSystem& AudioSystem::Current() {
    return engine::EngineLocal<AudioSystem>::Get();
}

void AudioSystem::SetBackEnd(std::unique_ptr<IAudioBackEnd> backEnd) {
    // Must be read before the move empties the argument; other kinds of back end give null, which
    // makes Recording() throw.
    recording_ = dynamic_cast<RecordingAudioBackEnd*>(backEnd.get());
    backEnd_ = std::move(backEnd);
}

std::shared_ptr<const AudioClip> AudioSystem::FindClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

void AudioSystem::CacheClip(std::shared_ptr<const AudioClip> clip) {
    clips_.push_back(std::move(clip));
}

void AudioSystem::Add(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

double AudioSystem::now() const {
    return engine_.time().unscaledTime;
}

void AudioSystem::OnFrame() {
    if (paused) {
        return;
    }
    const float elapsed = engine_.time().unscaledDeltaTime;
    // A source that ends may be stopped or destroyed by whoever listens; walk a copy.
    const std::vector<AudioSource*> sources = sources_;
    for (AudioSource* source : sources) {
        // Compares addresses only, so a source destroyed earlier in this walk is skipped without
        // being touched. Sources added meanwhile get their first Advance next frame.
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
            source->Advance(elapsed);
        }
    }
}

RecordingAudioBackEnd& Recording() {
    RecordingAudioBackEnd* recording = AudioSystem::Current().recording();
    if (recording == nullptr) {
        throw std::logic_error("the audio back end is not the recording one");
    }
    return *recording;
}

}  // namespace audio

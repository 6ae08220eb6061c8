/*
 * Connects the engine's sources to an SDL audio device. Open loads SDL, opens the device, creates
 * the mixer and hooks Sync into each frame. From then on two threads meet at the mixer: SDL's
 * callback pulls blocks from it, while Sync compares the sources with the takes already handed
 * over and updates the voices under the device lock. Takes serve as voice ids, so a restarted
 * source gets a new voice and its old one is dropped.
 */
#include "platform/audio/SdlAudioBackEnd.h"

#include <unordered_set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/window/SdlLibrary.h"

namespace audio {

namespace {

constexpr int kFrequency = 48000;
// About 10 ms at 48 kHz: short enough that a sound follows its cause within a frame or so.
constexpr int kBufferFrames = 512;

}  // namespace

SdlAudioBackEnd::SdlAudioBackEnd(engine::Engine& engine, const window::SdlLibrary& sdl)
    : engine_(engine), sdl_(sdl) {}

std::unique_ptr<SdlAudioBackEnd> SdlAudioBackEnd::Open(engine::Engine& engine, std::string& error) {
    const window::SdlLibrary* sdl = window::SdlLibrary::Load(error);
    if (sdl == nullptr) {
        return nullptr;
    }
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL's audio start failed: ") + sdl->SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackEnd> backEnd(new SdlAudioBackEnd(engine, *sdl));
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioBackEnd::Callback;
    wanted.userdata = backEnd.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ from the request; SDL converts the rest, so the callback can count
    // on stereo floats.
    backEnd->device_ =
        sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backEnd->device_ == 0) {
        error = std::string("no audio device: ") + sdl->SDL_GetError();
        // Balances the init above, since the destructor skips it while device_ is 0.
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the mixer can be built at the obtained rate before the callback
    // needs it; unpausing has to stay last.
    backEnd->mixer_ = std::make_unique<AudioMixer>(obtained.freq);
    const char* driver = sdl->SDL_GetCurrentAudioDriver();
    backEnd->description_ = std::string(driver != nullptr ? driver : "?") + ", " +
                            std::to_string(obtained.freq) + " Hz, " +
                            std::to_string(obtained.samples) + " frames a buffer";
    SdlAudioBackEnd* self = backEnd.get();
    backEnd->hook_ = engine.AddFrameHook(engine::FramePhase::PreRender, [self] { self->Sync(); });
    sdl->SDL_PauseAudioDevice(backEnd->device_, 0);
    return backEnd;
}

SdlAudioBackEnd::~SdlAudioBackEnd() {
    // A zero hook or device means Open gave up before that step. Closing the device ends the
    // callbacks before the mixer they use is destroyed with the members.
    if (hook_ != 0) {
        engine_.RemoveFrameHook(hook_);
    }
    if (device_ != 0) {
        sdl_.SDL_CloseAudioDevice(device_);
        sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackEnd::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* backEnd = static_cast<SdlAudioBackEnd*>(self);
    // A stereo float frame takes 8 bytes, so a 4096-byte block holds 512 frames.
    backEnd->mixer_->Mix(reinterpret_cast<float*>(stream),
                         bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackEnd::SetDevicePaused(bool paused) {
    sdl_.SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::shared_ptr<const MixerClip> SdlAudioBackEnd::Decoded(
    const std::shared_ptr<const AudioClip>& clip) {
    Decoding& entry = decoded_[clip.get()];
    // The map is keyed by address, and a new clip may land where a freed one was. The weak pointer
    // shows the difference, so stale samples are not played.
    if (entry.samples == nullptr || entry.clip.lock() != clip) {
        entry.clip = clip;
        entry.samples = MixerClip::From(*clip);
    }
    return entry.samples;
}

void SdlAudioBackEnd::Sync() {
    AudioSystem& system = AudioSystem::Current();
    const std::vector<AudioSource*>& sources = system.sources();
    // Clips are converted before the device is locked, so the audio thread never waits on it.
    struct Start {
        const AudioSource* source;
        std::shared_ptr<const MixerClip> clip;
    };
    std::vector<Start> starts;
    // Takes in started_ may belong to destroyed sources, so their pointers are looked up here
    // before being followed.
    std::unordered_set<const AudioSource*> alive(sources.begin(), sources.end());
    for (const AudioSource* source : sources) {
        if (source->isPlaying() && source->clip != nullptr && !started_.contains(source->take())) {
            starts.push_back({source, Decoded(source->clip)});
        }
    }
    // Keeps the callback out while voices change, so a block sees all of this frame's updates or
    // none.
    sdl_.SDL_LockAudioDevice(device_);
    mixer_->SetListener(system.listenerVolume, system.paused);
    for (const Start& start : starts) {
        const AudioSource& source = *start.source;
        mixer_->Play(source.take(), start.clip, source.volume(), source.pitch(), source.loop,
                     source.delayLeft());
        started_.emplace(source.take(), &source);
    }
    for (auto it = started_.begin(); it != started_.end();) {
        const auto [take, source] = *it;
        // The order matters: take() may only be read once the source is known to be alive. A
        // differing take means the source was played again.
        const bool current = alive.contains(source) && source->take() == take;
        if (current && source->isPlaying()) {
            mixer_->Set(take, source->volume(), source->pitch(), source->loop);
            ++it;
        } else if (current && source->endedByItself() && mixer_->Has(take)) {
            // The game's clock reached the end first; the mixer plays the last of it.
            ++it;
        } else {
            // Reached by takes that were stopped, replaced, orphaned, or ended and already
            // finished in the mixer; for the last, Stop finds nothing to remove.
            mixer_->Stop(take);
            it = started_.erase(it);
        }
    }
    sdl_.SDL_UnlockAudioDevice(device_);
    // Conversions of clips that are gone go with them.
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace audio

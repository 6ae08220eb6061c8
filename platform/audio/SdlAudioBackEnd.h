#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

namespace window {
struct SdlLibrary;
}

namespace audio {

class AudioSource;

// Sound out of the machine's audio device through SDL2: stereo floats at the device's rate,
// mixed by an AudioMixer on SDL's audio thread. Once a frame, after the game's updates, it
// hands the mixer what every source is doing (new takes start, with what is left of their
// delay; volume, pitch and loop follow; stopped, restarted or destroyed sources are cut; a take
// that ran to its end finishes in the mixer) and the listener's volume and pause.
class SdlAudioBackEnd final : public IAudioBackEnd {
public:
    // Null with `error` saying why there is no sound (no SDL, no audio device).
    static std::unique_ptr<SdlAudioBackEnd> Open(engine::Engine& engine, std::string& error);
    ~SdlAudioBackEnd() override;
    SdlAudioBackEnd(const SdlAudioBackEnd&) = delete;
    SdlAudioBackEnd& operator=(const SdlAudioBackEnd&) = delete;

    // Events say nothing the per-frame hand-over does not.
    void Submit(const AudioEvent&) override {}
    // Silences the device without touching the game's own pause (the window is minimised).
    void SetDevicePaused(bool paused);
    const std::string& description() const { return description_; }

private:
    SdlAudioBackEnd(engine::Engine& engine, const window::SdlLibrary& sdl);
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Sync();
    std::shared_ptr<const MixerClip> Decoded(const std::shared_ptr<const AudioClip>& clip);

    engine::Engine& engine_;
    const window::SdlLibrary& sdl_;
    std::uint32_t device_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
    engine::Engine::HookId hook_ = 0;
    struct Decoding {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<const MixerClip> samples;
    };
    std::unordered_map<const AudioClip*, Decoding> decoded_;
    // The takes handed to the mixer, and whose they are.
    std::unordered_map<std::uint64_t, const AudioSource*> started_;
    std::string description_;
};

}  // namespace audio

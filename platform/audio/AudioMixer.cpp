/*
 * Converts clips to float samples and sums the playing voices into stereo output blocks.
 * MixerClip::From does the decoding once, up front, so that mixing only interpolates and adds.
 * Play, Set and Stop edit the voice list by id. Each Mix call then walks that list, and MixVoice
 * moves a voice's delay and position forward and reports whether it stays. Since a voice keeps its
 * place between calls, a sound runs on across blocks of any size.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"

namespace audio {

namespace {

// Index counts single samples across all channels, not frames or bytes. The bytes are put together
// by hand as little-endian, so the result doesn't depend on the machine's byte order.
float SampleAt(const std::vector<std::uint8_t>& data, std::size_t index, int bits, bool real) {
    const std::size_t at = index * static_cast<std::size_t>(bits / 8);
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(data[at] | data[at + 1] << 8)) /
                   32768.0f;
        case 24: {
            std::int32_t v = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
            // Extends the sign of a 24-bit value: 0xFFFFFF is 16777215, less 16777216 gives -1.
            if (v & 0x800000) {
                v -= 0x1000000;
            }
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            std::uint32_t bitsOf = static_cast<std::uint32_t>(data[at]) |
                                   static_cast<std::uint32_t>(data[at + 1]) << 8 |
                                   static_cast<std::uint32_t>(data[at + 2]) << 16 |
                                   static_cast<std::uint32_t>(data[at + 3]) << 24;
            if (real) {
                float value = 0;
                std::memcpy(&value, &bitsOf, sizeof value);
                // A NaN would pass through clamp and spoil the sum of every voice, so non-finite
                // samples become silence.
                return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
            }
            return static_cast<float>(static_cast<std::int32_t>(bitsOf)) / 2147483648.0f;
        }
    }
}

}  // namespace

std::shared_ptr<const MixerClip> MixerClip::From(const AudioClip& clip) {
    auto mixed = std::make_shared<MixerClip>();
    const int channels = std::max(clip.channels(), 1);
    mixed->channels = std::min(channels, 2);
    mixed->frequency = std::max(clip.frequency(), 1);
    const int bits = clip.bitsPerSample();
    const bool real = clip.isFloat();
    const std::int64_t frames = clip.samples();
    mixed->samples.resize(static_cast<std::size_t>(frames * mixed->channels));
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        for (int c = 0; c < mixed->channels; ++c) {
            // The source steps by the clip's own channel count and the target by at most 2: in a
            // 6-channel clip, frame 2 reads samples 12 and 13 and writes 4 and 5.
            mixed->samples[static_cast<std::size_t>(frame * mixed->channels + c)] =
                SampleAt(clip.data(), static_cast<std::size_t>(frame * channels + c), bits, real);
        }
    }
    return mixed;
}

void AudioMixer::Play(std::uint64_t id, std::shared_ptr<const MixerClip> clip, float volume,
                      float pitch, bool loop, float delaySeconds) {
    // Comes before the clip check, so playing a null or empty clip still ends the voice that had
    // this id.
    Stop(id);
    if (clip == nullptr || clip->frames() == 0) {
        return;
    }
    Voice voice;
    voice.id = id;
    voice.clip = std::move(clip);
    voice.volume = volume;
    voice.pitch = pitch;
    voice.loop = loop;
    voice.delayFrames =
        delaySeconds > 0 ? std::llround(static_cast<double>(delaySeconds) * outputFrequency_) : 0;
    voices_.push_back(std::move(voice));
}

void AudioMixer::Set(std::uint64_t id, float volume, float pitch, bool loop) {
    for (Voice& voice : voices_) {
        if (voice.id == id) {
            voice.volume = volume;
            voice.pitch = pitch;
            voice.loop = loop;
        }
    }
}

void AudioMixer::Stop(std::uint64_t id) {
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

bool AudioMixer::Has(std::uint64_t id) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [id](const Voice& voice) { return voice.id == id; });
}

void AudioMixer::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    paused_ = paused;
}

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    int start = 0;
    if (voice.delayFrames > 0) {
        // The delay can end inside a block: with 700 frames left and blocks of 512, the first
        // block stays silent and the second starts the clip at frame 188.
        const std::int64_t waited = std::min<std::int64_t>(voice.delayFrames, frames);
        voice.delayFrames -= waited;
        start = static_cast<int>(waited);
    }
    const MixerClip& clip = *voice.clip;
    const float* samples = clip.samples.data();
    const std::int64_t length = clip.frames();
    // Clip frames to advance per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz moves
    // 0.91875 each time. Pitch 0 gives a step of 0, so the position stays put.
    const double step = std::fabs(static_cast<double>(voice.pitch)) * clip.frequency /
                        static_cast<double>(outputFrequency_);
    const float gain = voice.volume * listenerVolume_;
    const bool stereo = clip.channels == 2;
    double position = voice.position;
    for (int frame = start; frame < frames; ++frame) {
        if (position >= static_cast<double>(length)) {
            voice.position = position;
            return false;
        }
        // Linear interpolation toward the next frame (the first one again when looping).
        const auto index = static_cast<std::int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        std::int64_t next = index + 1;
        if (next >= length) {
            // Without looping the last frame blends with itself, which keeps the read inside the
            // samples.
            next = voice.loop ? 0 : index;
        }
        if (stereo) {
            const float* a = samples + index * 2;
            const float* b = samples + next * 2;
            out[frame * 2] += gain * (a[0] + (b[0] - a[0]) * fraction);
            out[frame * 2 + 1] += gain * (a[1] + (b[1] - a[1]) * fraction);
        } else {
            const float a = samples[index];
            const float value = gain * (a + (samples[next] - a) * fraction);
            out[frame * 2] += value;
            out[frame * 2 + 1] += value;
        }
        position += step;
        if (voice.loop && position >= static_cast<double>(length)) {
            // The remainder is used rather than one subtraction because a step can be longer than
            // a very short clip.
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    voice.position = position;
    return voice.loop || position < static_cast<double>(length);
}

void AudioMixer::Mix(float* out, int frames) {
    // Voices add to what is in the buffer, so it must start at zero; this also provides the
    // silence for a paused listener.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    if (paused_) {
        return;
    }
    std::erase_if(voices_, [&](Voice& voice) { return !MixVoice(voice, out, frames); });
    for (int i = 0; i < frames * 2; ++i) {
        // Limits the finished sum, not the single voices: two at 0.8 add up to 1.6 and are cut to
        // 1.
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace audio

/*
 * Loads sound clips from WAV files. Load looks in the audio system's cache first and otherwise
 * goes through LoadWav, which reads the whole file, to FromWav, which checks the bytes and copies
 * out the sample data. The lower two report failure by a null pointer and an error text, and Load
 * logs that text.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <fstream>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace audio {
namespace {

// The format codes of the WAVE format chunk; the extensible one means that the actual code stands
// further on in the chunk.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian, so they are put together byte by byte, whatever the machine's own
// order. The caller makes sure that four bytes exist at `at`.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name,
                                                    std::span<const std::uint8_t> bytes,
                                                    std::string& error) {
    // The 12 bytes are "RIFF", a size and "WAVE". That size is not used; the bounds come from the
    // bytes at hand.
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    bool haveFormat = false;
    int blockAlign = 0;
    std::size_t at = 12;
    // A full chunk header has to fit, which also keeps the subtraction below from wrapping under
    // zero.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(&bytes[at]), 4) +
                    "' runs past the end of the file";
            return nullptr;
        }
        if (Tag(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk.
            if (size < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            std::uint16_t format = Read16(bytes, body);
            // The actual code is the first two bytes of the subformat, at offset 24, hence the 26.
            // A shorter extensible chunk keeps its code and is refused as unsupported.
            if (format == kFormatExtensible && size >= 26) {
                format = Read16(bytes, body + 24);
            }
            clip->channels_ = Read16(bytes, body + 2);
            clip->frequency_ = static_cast<int>(Read32(bytes, body + 4));
            blockAlign = Read16(bytes, body + 12);
            clip->bitsPerSample_ = Read16(bytes, body + 14);
            const int bits = clip->bitsPerSample_;
            const bool pcm =
                format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool real = format == kFormatFloat && bits == 32;
            clip->float_ = real;
            if (!pcm && !real) {
                error = "unsupported sample format " + std::to_string(format) + " with " +
                        std::to_string(bits) + " bits";
                return nullptr;
            }
            // Stereo with 16 bits needs a block of 2 * 16 / 8 = 4 bytes. The check also rules out
            // a zero block, by which the data size is divided later.
            if (clip->channels_ < 1 || clip->frequency_ < 1 ||
                blockAlign != clip->channels_ * bits / 8) {
                error = "inconsistent format: " + std::to_string(clip->channels_) + " channels, " +
                        std::to_string(clip->frequency_) + " Hz, block of " +
                        std::to_string(blockAlign) + " bytes";
                return nullptr;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return nullptr;
            }
            // Counts sample frames, not single values: 17640 bytes in blocks of 4 are 4410
            // samples, for both channels together.
            clip->samples_ =
                static_cast<std::int64_t>(size / static_cast<std::uint32_t>(blockAlign));
            clip->data_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                               bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
            // The first data chunk completes the clip; whatever follows it is not looked at.
            return clip;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file,
                                                    std::string& error) {
    // Opened at its end, so that tellg gives the length.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + file.string();
        return nullptr;
    }
    // One read of the whole file: clips are loaded while a scene starts.
    const std::streamoff length = std::max<std::streamoff>(in.tellg(), 0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "click.wav" becomes "click".
    auto clip = FromWav(file.stem().string(), bytes, error);
    if (clip == nullptr) {
        error = file.string() + ": " + error;
    }
    return clip;
}

// Returns null when the file is unusable. Nothing is cached then, so the next call for that name
// tries the file and logs again.
std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    AudioSystem& system = AudioSystem::Current();
    if (auto cached = system.FindClip(name)) {
        return cached;
    }
    const auto file =
        engine::Engine::Current().resources().assetsDir() / "sounds" / (std::string(name) + ".wav");
    std::string error;
    auto clip = LoadWav(file, error);
    if (clip == nullptr) {
        engine::Console::LogError("audio clip '" + std::string(name) + "' unusable: " + error);
        return nullptr;
    }
    system.CacheClip(clip);
    return clip;
}

}  // namespace audio

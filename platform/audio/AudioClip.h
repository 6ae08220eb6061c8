#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// A sound loaded from a PCM WAV file: its format, length and samples, kept as the file holds
// them (little-endian, interleaved) for the output that mixes them.
class AudioClip {
public:
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int bitsPerSample() const { return bitsPerSample_; }
    // 32-bit float samples rather than integers.
    bool isFloat() const { return float_; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return samples_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    const std::vector<std::uint8_t>& data() const { return data_; }

    // Parses a RIFF/WAVE image with integer PCM of 8, 16, 24 or 32 bits, or 32-bit float.
    // Returns null and explains why in `error` when the bytes are not such a file.
    static std::shared_ptr<const AudioClip> FromWav(std::string name,
                                                    std::span<const std::uint8_t> bytes,
                                                    std::string& error);
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file,
                                                    std::string& error);
    // The packaged clip assets/sounds/<name>.wav, loaded once per engine; null with a logged
    // error when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

private:
    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    int bitsPerSample_ = 0;
    bool float_ = false;
    std::int64_t samples_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace audio

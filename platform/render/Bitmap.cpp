/*
 * Moves pictures between files, encoded bytes and a plain RGBA array, with stb_image doing the
 * decoding and stb_image_write the encoding. Both loaders ask for four channels, so the decoded
 * buffer has exactly the size of the array the constructor allocates and can be copied in one go.
 * Failures come back as an empty optional, false or an empty vector, not as exceptions from stb.
 */
#include "platform/render/Bitmap.h"

#include <cstring>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace render {

engine::Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return engine::Color::clear();
    }
    // Four bytes per pixel, row after row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. The cast comes first so the product is computed in size_t, not int.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes stb expand grey or RGB pictures to RGBA; `channels` still receives the
    // file's own count and is not used for sizes.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        error = "cannot read the image " + file.string() + ": " +
                (reason != nullptr ? reason : "unknown error");
        return std::nullopt;
    }
    Bitmap bitmap(w, h);
    std::memcpy(bitmap.rgba.data(), data, bitmap.rgba.size());
    // The pixels belong to stb and must go back through its own free function once copied.
    stbi_image_free(data);
    return bitmap;
}

namespace {

bool IsPng(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first, so memcmp never reads past the end of a short input.
    return bytes.size() >= sizeof kSignature &&
           std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // Only the two formats the game uses; the decoder's other formats stay closed.
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        error = "the bytes are neither a PNG nor a JPEG image";
        return std::nullopt;
    }
    // stb takes the length as an int, so a larger span must be turned away before the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the image is too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The size is checked before anything is allocated for the pixels.
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) {
        error = "the image is damaged";
        return std::nullopt;
    }
    // Within this limit the RGBA array takes at most 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (w <= 0 || h <= 0 || w > MaxDecodedSize || h > MaxDecodedSize) {
        error = "the image is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, more than " + std::to_string(MaxDecodedSize) + " on a side";
        return std::nullopt;
    }
    // A readable header does not prove the pixel data sound, so decoding can still fail here.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        error = std::string("the image cannot be decoded: ") +
                (reason != nullptr ? reason : "unknown error");
        return std::nullopt;
    }
    Bitmap bitmap(w, h);
    std::memcpy(bitmap.rgba.data(), pixels, bitmap.rgba.size());
    stbi_image_free(pixels);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "cannot write an empty image to " + file.string();
        return false;
    }
    // The last argument is the distance between row starts in bytes; rows are packed without
    // padding.
    if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write the image " + file.string();
        return false;
    }
    return true;
}

std::vector<std::uint8_t> Bitmap::EncodePng(bool withAlpha) const {
    std::vector<std::uint8_t> png;
    if (empty()) {
        return png;
    }
    const int channels = withAlpha ? 4 : 3;
    // Declared outside the branch because `pixels` may point into it until the encoder has
    // finished.
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* pixels = rgba.data();
    if (!withAlpha) {
        rgb.reserve(static_cast<std::size_t>(width) * height * 3);
        // Copies the first three bytes of each pixel and skips the alpha: two pixels shrink from 8
        // bytes to 6.
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgb.insert(rgb.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
        pixels = rgb.data();
    }
    // stb hands over the encoded bytes through this callback, with `png` as its context. It
    // appends, so output arriving in several pieces would still end up in order.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, width, height, channels, pixels, width * channels) ==
        0) {
        // Drops whatever was already appended, so callers never get part of a PNG.
        png.clear();
    }
    return png;
}

}  // namespace render

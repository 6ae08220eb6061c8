#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace render {

// Pixels in memory: 8-bit RGBA, rows from the top of the picture down, as PNG files keep them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the top-left corner; out-of-range reads give transparent black.
    engine::Color At(int x, int y) const;

    // The largest width or height Decode accepts, in pixels.
    static constexpr int MaxDecodedSize = 16384;

    // Null with `error` set when the file is missing or not an image.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file, std::string& error);
    // A PNG or JPEG image from bytes (downloaded ones, say); null with `error` set for other
    // formats, damaged images and images wider or taller than MaxDecodedSize.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    // False with `error` set when the file cannot be written.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    // The picture as PNG bytes, with its alpha or as 8-bit RGB; empty for an empty picture or
    // when the encoder fails.
    std::vector<std::uint8_t> EncodePng(bool withAlpha) const;
};

}  // namespace render

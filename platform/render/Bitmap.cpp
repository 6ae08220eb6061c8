#include "platform/render/Bitmap.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace render {

engine::Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return engine::Color::clear();
    }
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        error = "cannot read the image " + file.string() + ": " +
                (reason != nullptr ? reason : "unknown error");
        return std::nullopt;
    }
    Bitmap bitmap(w, h);
    std::memcpy(bitmap.rgba.data(), data, bitmap.rgba.size());
    stbi_image_free(data);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "cannot write an empty image to " + file.string();
        return false;
    }
    if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write the image " + file.string();
        return false;
    }
    return true;
}

}  // namespace render

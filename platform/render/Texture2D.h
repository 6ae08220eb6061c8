#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

namespace render {

// A texture whose pixels live in memory: a picture from the assets, or one code fills (the
// glyph atlas). A renderer uploads it again whenever `revision` changes.
class Texture2D final : public Texture {
public:
    explicit Texture2D(Bitmap pixels);

    const Bitmap& pixels() const { return pixels_; }
    // Replaces the pixels (the size may change) and bumps the revision.
    void SetPixels(Bitmap pixels);
    // Call after writing into mutablePixels().
    void Apply() { ++revision_; }
    Bitmap& mutablePixels() { return pixels_; }
    std::uint64_t revision() const { return revision_; }

    // Decodes PNG or JPEG bytes into the pixels; the size follows the image. Anything else
    // (other formats, damaged or oversized images) leaves the texture as it was and gives false.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // "UI/Button" reads <assets>/UI/Button.png once per engine; null (with a logged error)
    // when there is no such picture.
    static std::shared_ptr<Texture2D> Load(std::string_view assetPath);

private:
    Bitmap pixels_;
    std::uint64_t revision_ = 1;
};

}  // namespace render

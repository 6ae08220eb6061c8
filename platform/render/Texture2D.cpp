/*
 * Fills textures from bitmaps, encoded bytes or asset files. SetPixels keeps size and revision in
 * step with the pixels, and LoadImage goes through it once decoding succeeds. Load caches one
 * shared texture per path in the current RenderWorld, so its callers see each other's changes.
 */
#include "platform/render/Texture2D.h"

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderWorld.h"

namespace render {

// The base class is initialised first, so the size is read before the pixels are moved away.
Texture2D::Texture2D(Bitmap pixels)
    : Texture(pixels.width, pixels.height), pixels_(std::move(pixels)) {}

void Texture2D::SetPixels(Bitmap pixels) {
    pixels_ = std::move(pixels);
    // The size comes from pixels_, since `pixels` has been moved from.
    width_ = pixels_.width;
    height_ = pixels_.height;
    ++revision_;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<Bitmap> decoded = Bitmap::Decode(bytes, error);
    if (!decoded) {
        return false;
    }
    SetPixels(std::move(*decoded));
    return true;
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view assetPath) {
    RenderWorld& world = RenderWorld::Current();
    // A null entry is a hit too, so a file added after a failed load is not picked up while the
    // entry stays.
    if (auto it = world.textures.find(assetPath); it != world.textures.end()) {
        return it->second;
    }
    const auto file =
        engine::Engine::Current().resources().assetsDir() / (std::string(assetPath) + ".png");
    std::string error;
    std::shared_ptr<Texture2D> texture;
    if (auto bitmap = Bitmap::LoadPng(file, error)) {
        texture = std::make_shared<Texture2D>(std::move(*bitmap));
        texture->name = std::string(assetPath);
    } else {
        engine::Console::LogError("Texture '" + std::string(assetPath) + "': " + error);
    }
    // A missing picture is reported once, not at every frame that asks for it.
    world.textures.emplace(std::string(assetPath), texture);
    return texture;
}

}  // namespace render

/*
 * Makes offscreen images and recycles temporary ones through the current RenderWorld. GetTemporary
 * takes a matching image out of the pool or makes one, and ReleaseTemporary puts it back. The pool
 * holds only free images, while temporaryInUse counts those handed out and not yet returned.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/RenderWorld.h"

namespace render {

// A size or sample count below 1 becomes 1, so 0 by 256 gives 1 by 256; depth is kept as given.
RenderTexture::RenderTexture(int width, int height, int depth, int antiAliasing)
    : Texture(std::max(width, 1), std::max(height, 1)),
      depth_(depth),
      antiAliasing_(std::max(antiAliasing, 1)) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           int antiAliasing) {
    auto& pool = RenderWorld::Current().temporaryPool;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        const auto& free = *it;
        // The request is clamped as in the constructor; otherwise a width of 0 would never match
        // the 1-wide image made for it.
        if (free->width() == std::max(width, 1) && free->height() == std::max(height, 1) &&
            free->depth() == depth && free->antiAliasing() == std::max(antiAliasing, 1)) {
            // `free` refers to the pool's own element, so the pointer is copied before erase
            // invalidates it.
            auto texture = free;
            pool.erase(it);
            RenderWorld::Current().temporaryInUse++;
            return texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depth, antiAliasing);
    texture->temporary_ = true;
    RenderWorld::Current().temporaryInUse++;
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture == nullptr) {
        return;
    }
    if (!texture->temporary_) {
        engine::Console::LogError("ReleaseTemporary was given an image that is not temporary");
        return;
    }
    RenderWorld& world = RenderWorld::Current();
    // An image already in the pool is free. A second entry would let two callers receive the same
    // image and would lower the count twice.
    if (std::find(world.temporaryPool.begin(), world.temporaryPool.end(), texture) !=
        world.temporaryPool.end()) {
        engine::Console::LogError("temporary image released twice");
        return;
    }
    world.temporaryPool.push_back(texture);
    world.temporaryInUse--;
}

}  // namespace render

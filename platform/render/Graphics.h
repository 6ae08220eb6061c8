#pragma once

#include <memory>

namespace render {

class Material;
class RenderTexture;

// Drawing that is not a camera's: image effects copy one image into another through a
// material. Goes to the back end in use at once.
class Graphics {
public:
    // `target` null draws to the screen. Without a material the source is copied, scaled to
    // the target's size; with one, `pass` -1 runs every pass of its shader.
    static void Blit(const std::shared_ptr<RenderTexture>& source,
                     const std::shared_ptr<RenderTexture>& target,
                     const Material* material = nullptr, int pass = -1);
};

}  // namespace render

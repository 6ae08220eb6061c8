#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace render {

class Texture;

// One textured quad of the screen overlay (the canvases), in screen pixels from the
// lower-left corner. Corners and texture coordinates run lower-left, upper-left, upper-right,
// lower-right; the texture's colour is multiplied by `color` (no texture: plain colour).
struct OverlayQuad {
    std::array<engine::Vector2, 4> corners;
    std::array<engine::Vector2, 4> uv{engine::Vector2{0, 0}, engine::Vector2{0, 1},
                                      engine::Vector2{1, 1}, engine::Vector2{1, 0}};
    engine::Color color = engine::Color::white();
    std::shared_ptr<Texture> texture;
};

// What the canvases draw over the cameras in one frame, back to front.
struct OverlayBatch {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<OverlayQuad> quads;
};

}  // namespace render

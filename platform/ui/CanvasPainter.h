#pragma once

#include "platform/render/OverlayBatch.h"

namespace ui {

// Turns the enabled root canvases into the overlay's quads, lowest sorting order first and
// each canvas back to front (parents before children, earlier siblings first): images with
// their sprites (simple, sliced, filled), raw images with their textures, and texts glyph by
// glyph at exactly the positions their layout measured. Canvas groups' alphas multiply the
// colours of their branches.
class CanvasPainter {
public:
    static void Paint(render::OverlayBatch& batch);
};

}  // namespace ui

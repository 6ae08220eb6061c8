#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/OverlayBatch.h"
#include "platform/ui/CanvasFrame.h"

namespace ui {

class Text;

// Draws a text's lines glyph by glyph, left to right in the order the text holds them: the text
// arrives in drawing order (a label has reordered right-to-left text already), so nothing here
// reorders. Each glyph comes from the face that holds its character, rasterised at the pixel
// size it shows on the screen, and the pen moves by the same advances the layout measured. A
// run of one face whose script combines or moves its glyphs (Devanagari conjuncts, Thai marks,
// combining marks) is drawn with the glyphs and positions text shaping gives for that face,
// inside the width the layout measured for it.
class TextPainter {
public:
    static void Paint(render::OverlayBatch& batch, const Text& text, const CanvasFrame& frame,
                      const engine::Color& color);
};

}  // namespace ui

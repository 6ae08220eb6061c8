#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Metrics of one glyph in font units (see unitsPerEm).
struct GlyphMetrics {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// One glyph drawn at a pixel size: 8-bit coverage, rows from the top; `left` and `top` place
// its top-left pixel relative to the pen on the baseline (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The outline data behind a font: what measuring text needs. The FreeType face reads a font
// file; tests may put any face behind a Font.
class IFontFace {
public:
    virtual ~IFontFace() = default;
    virtual std::string familyName() const = 0;
    virtual float unitsPerEm() const = 0;
    virtual float ascender() const = 0;   // font units above the baseline
    virtual float descender() const = 0;  // font units below the baseline, negative
    virtual float lineGap() const = 0;    // baseline to baseline, font units
    virtual bool hasKerning() const = 0;
    // False when the face has no glyph for the character.
    virtual bool Glyph(char32_t character, GlyphMetrics& metrics) = 0;
    // The pair adjustment in font units, 0 without one.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    // Draws the glyph at `pixelSize` pixels per em; false when the face cannot draw it.
    virtual bool Rasterize(char32_t /*character*/, float /*pixelSize*/, GlyphBitmap& /*out*/) {
        return false;
    }
};

}  // namespace ui

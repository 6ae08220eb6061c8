#pragma once

#include <string>

namespace ui {

// Metrics of one glyph in font units (see unitsPerEm).
struct GlyphMetrics {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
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
};

}  // namespace ui

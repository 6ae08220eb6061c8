#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
inline bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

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

// The outline data behind a font: what measuring and drawing text need. The FreeType face reads
// a font file, the fallback face joins several; tests may put any face behind a Font.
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
    // The face that holds the character's glyph (this one, or one of the faces it is made of),
    // null when none does. Drawing and shaping go to that face.
    virtual IFontFace* FaceFor(char32_t character) {
        GlyphMetrics unused;
        return Glyph(character, unused) ? this : nullptr;
    }
    // Draws the glyph at `pixelSize` pixels per em in the style; false when the face cannot
    // draw it.
    virtual bool Rasterize(char32_t /*character*/, float /*pixelSize*/, FontStyle /*style*/,
                           GlyphBitmap& /*out*/) {
        return false;
    }
    // The same by the face's own glyph index, as text shaping names glyphs.
    virtual bool RasterizeGlyph(std::uint32_t /*glyphIndex*/, float /*pixelSize*/,
                                FontStyle /*style*/, GlyphBitmap& /*out*/) {
        return false;
    }
};

// What a style adds to a glyph drawn from the regular outline, in font units: emboldening
// widens the outline and the advance by a 24th of an em and raises its top as much; slanting
// shears it by this factor of its height. These are FreeType's own synthetic styles, so metrics
// and pictures agree.
constexpr float kEmboldenPerEm = 1.0f / 24;
constexpr float kObliqueShear = 0x0366A / 65536.0f;

inline GlyphMetrics StyledMetrics(GlyphMetrics metrics, FontStyle style, float unitsPerEm) {
    if (IsBold(style)) {
        const float grow = unitsPerEm * kEmboldenPerEm;
        metrics.advance += grow;
        metrics.maxX += grow;
        metrics.maxY += grow;
    }
    if (IsItalic(style)) {
        const float low = metrics.minY * kObliqueShear;
        const float high = metrics.maxY * kObliqueShear;
        metrics.minX += low < 0 ? low : 0;
        metrics.maxX += high > 0 ? high : 0;
    }
    return metrics;
}

}  // namespace ui

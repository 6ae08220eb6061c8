#pragma once

#include <memory>
#include <vector>

#include "platform/ui/FontFace.h"

namespace ui {

// A face made of several: the first gives the line metrics and kerning, and a character the
// first lacks comes from the first of the others that has it, scaled to the first face's units.
// The font behind it has every character any of its faces has, for measuring, drawing and
// coverage checks alike. This is how the built-in font covers every script the game ships (a
// system font with fallback faces); a font read from one file has that file's characters only.
class FallbackFontFace final : public IFontFace {
public:
    // `faces` must hold at least one face.
    explicit FallbackFontFace(std::vector<std::unique_ptr<IFontFace>> faces);

    std::string familyName() const override;
    float unitsPerEm() const override;
    float ascender() const override;
    float descender() const override;
    float lineGap() const override;
    bool hasKerning() const override;
    bool Glyph(char32_t character, GlyphMetrics& metrics) override;
    float Kerning(char32_t left, char32_t right) override;
    // Drawn by the face that holds the character.
    bool Rasterize(char32_t character, float pixelSize, FontStyle style, GlyphBitmap& out) override;
    // The first of its faces that holds the character.
    IFontFace* FaceFor(char32_t character) override;
    const std::vector<std::unique_ptr<IFontFace>>& faces() const { return faces_; }

private:
    std::vector<std::unique_ptr<IFontFace>> faces_;
};

}  // namespace ui

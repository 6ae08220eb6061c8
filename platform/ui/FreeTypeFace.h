#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/ui/FontFace.h"

namespace ui {

// A face of a font file read with FreeType. Metrics are unscaled font units, so one face serves
// every size; hinting plays no part in layout.
class FreeTypeFace final : public IFontFace {
public:
    // Null when the file cannot be read as a font.
    static std::unique_ptr<FreeTypeFace> Open(const std::filesystem::path& file, int faceIndex = 0);
    ~FreeTypeFace() override;

    std::string familyName() const override;
    float unitsPerEm() const override;
    float ascender() const override;
    float descender() const override;
    float lineGap() const override;
    bool hasKerning() const override;
    bool Glyph(char32_t character, GlyphMetrics& metrics) override;
    float Kerning(char32_t left, char32_t right) override;
    // Unhinted, anti-aliased, so the picture keeps the outline's own proportions that the
    // layout measured; bold and italic are FreeType's emboldened and slanted outlines.
    bool Rasterize(char32_t character, float pixelSize, FontStyle style, GlyphBitmap& out) override;
    bool RasterizeGlyph(std::uint32_t glyphIndex, float pixelSize, FontStyle style,
                        GlyphBitmap& out) override;

    // Where the face was read from, for code that opens the same face with another library
    // (text shaping, rasterising).
    const std::filesystem::path& file() const { return file_; }
    int faceIndex() const { return faceIndex_; }

private:
    struct Impl;
    FreeTypeFace(std::unique_ptr<Impl> impl, std::filesystem::path file, int faceIndex);
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    int faceIndex_;
};

}  // namespace ui

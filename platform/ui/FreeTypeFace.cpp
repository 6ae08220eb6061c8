/*
 * Reads one face of a font file and serves both layout, in unscaled font units, and drawing, at a
 * pixel size passed with each call. Measuring and drawing load into the face's single glyph slot,
 * so each load overwrites the last and results are copied out before returning. For the same
 * reason one face must not be used by two threads at once. All faces share one FreeType library
 * object.
 */
#include "platform/ui/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <cstring>

namespace ui {

namespace {
// Initialised on first use. A failure is remembered as null, which makes each Open return null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}
}  // namespace

// Owns the FreeType face, so the early returns in Open release whatever was opened.
struct FreeTypeFace::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

FreeTypeFace::FreeTypeFace(std::unique_ptr<Impl> impl, std::filesystem::path file, int faceIndex)
    : impl_(std::move(impl)), file_(std::move(file)), faceIndex_(faceIndex) {}
FreeTypeFace::~FreeTypeFace() = default;

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(const std::filesystem::path& file, int faceIndex) {
    FT_Library library = Library();
    if (library == nullptr) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The order matters: the macro reads the face, which is valid only once FT_New_Face has
    // succeeded. Fonts holding only bitmaps are refused, because unscaled metrics need outlines.
    if (FT_New_Face(library, file.c_str(), faceIndex, &impl->face) != 0 ||
        !FT_IS_SCALABLE(impl->face)) {
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(impl), file, faceIndex));
}

std::string FreeTypeFace::familyName() const {
    return impl_->face->family_name != nullptr ? impl_->face->family_name : "";
}
float FreeTypeFace::unitsPerEm() const {
    return static_cast<float>(impl_->face->units_per_EM);
}
float FreeTypeFace::ascender() const {
    return static_cast<float>(impl_->face->ascender);
}
float FreeTypeFace::descender() const {
    return static_cast<float>(impl_->face->descender);
}
float FreeTypeFace::lineGap() const {
    // FreeType's height is the full distance between baselines, not just the extra space between
    // lines.
    return static_cast<float>(impl_->face->height);
}
bool FreeTypeFace::hasKerning() const {
    return FT_HAS_KERNING(impl_->face);
}

bool FreeTypeFace::Glyph(char32_t character, GlyphMetrics& metrics) {
    FT_Face face = impl_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 stands for the missing glyph and counts as failure, so FaceFor does not claim the
    // character. Loading without scaling makes the result independent of the size that drawing
    // last set on the face.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
        return false;
    }
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    metrics.advance = static_cast<float>(m.horiAdvance);
    metrics.minX = static_cast<float>(m.horiBearingX);
    metrics.maxX = static_cast<float>(m.horiBearingX + m.width);
    metrics.maxY = static_cast<float>(m.horiBearingY);
    // The bearing is the top edge above the baseline, so a top of 1400 and a height of 1800 give a
    // bottom of -400.
    metrics.minY = static_cast<float>(m.horiBearingY - m.height);
    return true;
}

float FreeTypeFace::Kerning(char32_t left, char32_t right) {
    FT_Face face = impl_->face;
    if (!FT_HAS_KERNING(face)) {
        return 0;
    }
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_UNSCALED, &delta) != 0) {
        return 0;
    }
    return static_cast<float>(delta.x);
}

bool FreeTypeFace::Rasterize(char32_t character, float pixelSize, FontStyle style,
                             GlyphBitmap& out) {
    const FT_UInt index = FT_Get_Char_Index(impl_->face, character);
    return index != 0 && RasterizeGlyph(index, pixelSize, style, out);
}

bool FreeTypeFace::RasterizeGlyph(std::uint32_t glyphIndex, float pixelSize, FontStyle style,
                                  GlyphBitmap& out) {
    FT_Face face = impl_->face;
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is one pixel: 12.5 pixels
    // become 800. Sizes that round to zero or less are refused below.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64));
    if (glyphIndex >= static_cast<std::uint32_t>(face->num_glyphs) || size <= 0 ||
        FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING) != 0) {
        return false;
    }
    // Styles alter the outline in the slot, so they must come after loading and before rendering
    // turns it into pixels.
    if (IsItalic(style)) {
        FT_GlyphSlot_Oblique(face->glyph);
    }
    if (IsBold(style)) {
        FT_GlyphSlot_Embolden(face->glyph);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    // A glyph without ink, such as a space, gives an empty buffer and still counts as success.
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Rows are copied one at a time because the bitmap's pitch can differ from its width,
            // while the output is tightly packed.
            std::memcpy(&out.coverage[static_cast<std::size_t>(y) * out.width],
                        bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch,
                        static_cast<std::size_t>(out.width));
        }
    }
    return true;
}

}  // namespace ui

/*
 * Presents several faces as one by trying them in order for each character. Family name, line
 * metrics and kerning come from the first face alone, and Glyph converts what other faces report,
 * so callers see a single unit scale.
 */
#include "platform/ui/FallbackFontFace.h"

#include <stdexcept>

namespace ui {

FallbackFontFace::FallbackFontFace(std::vector<std::unique_ptr<IFontFace>> faces)
    : faces_(std::move(faces)) {
    // The methods below use the first face without checking it, so its absence is refused here.
    if (faces_.empty() || faces_.front() == nullptr) {
        throw std::invalid_argument("a fallback face needs a first face");
    }
}

std::string FallbackFontFace::familyName() const {
    return faces_.front()->familyName();
}
float FallbackFontFace::unitsPerEm() const {
    return faces_.front()->unitsPerEm();
}
float FallbackFontFace::ascender() const {
    return faces_.front()->ascender();
}
float FallbackFontFace::descender() const {
    return faces_.front()->descender();
}
float FallbackFontFace::lineGap() const {
    return faces_.front()->lineGap();
}
bool FallbackFontFace::hasKerning() const {
    return faces_.front()->hasKerning();
}

bool FallbackFontFace::Glyph(char32_t character, GlyphMetrics& metrics) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        IFontFace& face = *faces_[i];
        if (!face.Glyph(character, metrics)) {
            continue;
        }
        // With 1000 units in the first face and 2048 in this one, an advance of 1024 becomes 500.
        // A face reporting no units per em is left unscaled.
        if (i > 0 && face.unitsPerEm() > 0) {
            const float scale = faces_.front()->unitsPerEm() / face.unitsPerEm();
            metrics.advance *= scale;
            metrics.minX *= scale;
            metrics.maxX *= scale;
            metrics.minY *= scale;
            metrics.maxY *= scale;
        }
        return true;
    }
    return false;
}

bool FallbackFontFace::Rasterize(char32_t character, float pixelSize, FontStyle style,
                                 GlyphBitmap& out) {
    // The size is in pixels, not face units, so it passes to any face unchanged.
    IFontFace* face = FaceFor(character);
    return face != nullptr && face->Rasterize(character, pixelSize, style, out);
}

float FallbackFontFace::Kerning(char32_t left, char32_t right) {
    // Pairs across faces have no kerning; within a fallback face they are rare enough to skip.
    GlyphMetrics unused;
    IFontFace& first = *faces_.front();
    if (!first.Glyph(left, unused) || !first.Glyph(right, unused)) {
        return 0;
    }
    return first.Kerning(left, right);
}

IFontFace* FallbackFontFace::FaceFor(char32_t character) {
    for (const auto& face : faces_) {
        // Asking the face, not just testing it, lets a nested fallback face answer with the inner
        // face that holds the character.
        if (IFontFace* holder = face->FaceFor(character)) {
            return holder;
        }
    }
    return nullptr;
}

}  // namespace ui

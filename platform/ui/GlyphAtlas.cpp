/*
 * Rasterises glyphs on first request and packs them in rows, called shelves, into one shared
 * texture. Both lookups build a key and go through Find, which returns a stored entry or draws the
 * glyph, reserves room with Place and writes its coverage. Commit then applies the pixel changes
 * once, however many glyphs were added. Entries are in pixels and survive growth, but texture
 * coordinates derived from them depend on the current height.
 */
#include "platform/ui/GlyphAtlas.h"

#include <cmath>
#include <cstring>

#include "platform/engine/Console.h"
#include "platform/engine/EngineLocal.h"
#include "platform/ui/FontFace.h"

namespace ui {

namespace {
constexpr int kStartHeight = 256;
// Free pixels around every glyph, so filtering never pulls in a neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(engine::Engine&) {
    render::Bitmap blank(kWidth, kStartHeight);
    // Texels without a glyph are white too, so filtering at a glyph's edge blends only alpha and
    // brings in no dark fringe.
    for (std::size_t i = 0; i < blank.rgba.size(); i += 4) {
        blank.rgba[i] = blank.rgba[i + 1] = blank.rgba[i + 2] = 255;
    }
    texture_ = std::make_shared<render::Texture2D>(std::move(blank));
    texture_->name = "Glyph atlas";
}

GlyphAtlas& GlyphAtlas::Current() {
    return engine::EngineLocal<GlyphAtlas>::Get();
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + 2 * kPadding > kWidth) {
        return false;
    }
    // With the shelf at x 1000, a glyph 30 wide would need 1031 of 1024 pixels and starts a new
    // shelf. That shelf lies below the tallest glyph of the old one: from y 1 with height 20 it
    // moves to 22.
    if (shelfX_ + width + kPadding > kWidth) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    const int needed = shelfY_ + height + kPadding;
    render::Bitmap& pixels = texture_->mutablePixels();
    if (needed > pixels.height) {
        int grown = pixels.height;
        // Height doubles until the glyph fits: from 256, a need of 700 gives 1024.
        while (grown < needed) {
            grown *= 2;
        }
        if (grown > kMaxHeight) {
            return false;
        }
        // Rows are kept from the top, so every glyph placed so far keeps its place.
        render::Bitmap taller(kWidth, grown);
        for (std::size_t i = 0; i < taller.rgba.size(); i += 4) {
            taller.rgba[i] = taller.rgba[i + 1] = taller.rgba[i + 2] = 255;
        }
        // The width never changes, so rows have the same stride in both bitmaps and one copy moves
        // them all.
        std::memcpy(taller.rgba.data(), pixels.rgba.data(), pixels.rgba.size());
        texture_->SetPixels(std::move(taller));
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

void GlyphAtlas::Commit() {
    if (dirty_) {
        dirty_ = false;
        texture_->Apply();
    }
}

template <class Draw>
const GlyphAtlas::Entry* GlyphAtlas::Find(const Key& key, Draw draw) {
    // Map nodes do not move when others are added, so returned pointers stay valid as the atlas
    // fills.
    if (auto it = entries_.find(key); it != entries_.end()) {
        return &it->second;
    }
    GlyphBitmap glyph;
    if (!draw(glyph)) {
        return nullptr;
    }
    Entry entry;
    entry.width = glyph.width;
    entry.height = glyph.height;
    entry.left = glyph.left;
    entry.top = glyph.top;
    // Glyphs without pixels take no room but are still stored, so a space is not rasterised again
    // each time.
    if (glyph.width > 0 && glyph.height > 0) {
        if (!Place(glyph.width, glyph.height, entry.x, entry.y)) {
            if (!fullReported_) {
                fullReported_ = true;
                engine::Console::LogError("The glyph atlas is full; further glyphs are not drawn");
            }
            return nullptr;
        }
        // Has to be fetched after Place, which may have put a taller bitmap in the texture.
        render::Bitmap& pixels = texture_->mutablePixels();
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                // Only the alpha byte is written. For an entry at (1, 1) the first pixel's alpha
                // is at (1 * 1024 + 1) * 4 + 3 = 4103.
                pixels
                    .rgba[((static_cast<std::size_t>(entry.y + row) * kWidth) + entry.x + column) *
                              4 +
                          3] = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column];
            }
        }
        dirty_ = true;
    }
    return &entries_.emplace(key, entry).first->second;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(IFontFace& face, char32_t character, float pixelSize,
                                         FontStyle style) {
    // Sizes are keyed in 64ths of a pixel, so 16 and 16.005 both give 1024 and share one entry.
    const Key key{&face, false, character, static_cast<int>(std::lround(pixelSize * 64)),
                  static_cast<int>(style)};
    return Find(key, [&](GlyphBitmap& glyph) {
        return face.Rasterize(character, pixelSize, style, glyph);
    });
}

const GlyphAtlas::Entry* GlyphAtlas::GetGlyph(IFontFace& face, std::uint32_t glyphIndex,
                                              float pixelSize, FontStyle style) {
    const Key key{&face, true, glyphIndex, static_cast<int>(std::lround(pixelSize * 64)),
                  static_cast<int>(style)};
    return Find(key, [&](GlyphBitmap& glyph) {
        return face.RasterizeGlyph(glyphIndex, pixelSize, style, glyph);
    });
}

}  // namespace ui

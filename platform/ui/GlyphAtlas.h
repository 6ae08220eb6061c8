#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/render/Texture2D.h"

namespace ui {

class IFontFace;
enum class FontStyle;

// The glyphs the canvases have drawn, rasterised by their font's face at the pixel size and
// style they were drawn at and packed into one texture that grows (taller, up to a limit) as glyphs
// are needed. White with the coverage as alpha, so a glyph quad takes the text's colour.
class GlyphAtlas {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    // Where a glyph sits in the atlas (pixels, from the top-left) and how it is placed
    // relative to the pen on the baseline (pixels, y up).
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    explicit GlyphAtlas(engine::Engine&);
    static GlyphAtlas& Current();
    void OnFrame() {}

    // Null when the face cannot draw it or the atlas is full (reported once).
    const Entry* Get(IFontFace& face, char32_t character, float pixelSize, FontStyle style);
    // A glyph by the face's own index, as a shaped run names it.
    const Entry* GetGlyph(IFontFace& face, std::uint32_t glyphIndex, float pixelSize,
                          FontStyle style);
    const std::shared_ptr<render::Texture2D>& texture() const { return texture_; }
    // Marks the texture for upload when glyphs were added since the last call.
    void Commit();

private:
    // Characters and glyph indices share the map; the flag tells them apart.
    using Key = std::tuple<const IFontFace*, bool, std::uint32_t, int, int>;
    template <class Draw>
    const Entry* Find(const Key& key, Draw draw);
    bool Place(int width, int height, int& x, int& y);

    std::shared_ptr<render::Texture2D> texture_;
    std::map<Key, Entry> entries_;
    int shelfX_ = 1;
    int shelfY_ = 1;
    int shelfHeight_ = 0;
    bool fullReported_ = false;
    bool dirty_ = false;
};

}  // namespace ui

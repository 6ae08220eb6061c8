/*
 * Answers metric queries from a per-character cache that Lookup fills from the face on first use.
 * Entries stay unstyled and in font units; each query adds the style and multiplies by Scale, so
 * one entry serves every size and style. The queries are const but write to the mutable caches.
 */
#include "platform/ui/Font.h"

#include <cmath>

#include "platform/ui/Utf8.h"

namespace ui {

namespace {
constexpr char32_t kPagedLimit = 0x10000;
}

// The face must not be null, and face_ must stay declared before the members that read it. The
// defaults for size and units keep Scale above zero and free of a division by zero.
Font::Font(std::string name, std::unique_ptr<IFontFace> face, int fontSize)
    : name_(std::move(name)),
      face_(std::move(face)),
      fontSize_(fontSize > 0 ? fontSize : 16),
      unitsPerEm_(face_->unitsPerEm() > 0 ? face_->unitsPerEm() : 1000),
      kerning_(face_->hasKerning()),
      pages_(kPagedLimit / 256) {}

const Font::Cached& Font::Lookup(char32_t character) const {
    Cached* slot;
    if (character < kPagedLimit) {
        // U+0416 is slot 0x16 of page 4. Pages are allocated when first touched.
        auto& page = pages_[character >> 8];
        if (!page) {
            page = std::make_unique<Page>();
        }
        slot = &(*page)[character & 0xFF];
    } else {
        slot = &outside_[character];
    }
    // Marked known even when the face lacks the character, so a miss is not asked for again. The
    // returned reference outlives later lookups, since pages are kept and unordered_map does not
    // move its elements.
    if (!slot->known) {
        slot->known = true;
        slot->present = face_->Glyph(character, slot->metrics);
        slot->face = slot->present ? face_->FaceFor(character) : nullptr;
    }
    return *slot;
}

IFontFace* Font::FaceFor(char32_t character) const {
    return Lookup(character).face;
}

float Font::Scale(int size) const {
    // Size 32 with 1000 units per em gives 0.032, so an advance of 500 units is 16 pixels.
    return static_cast<float>(size > 0 ? size : fontSize_) / unitsPerEm_;
}

bool Font::HasCharacter(char32_t character) const {
    return Lookup(character).present;
}

bool Font::RequestCharactersInTexture(std::string_view text, int, FontStyle) const {
    // There is no early return: the lookup runs before the running result is tested, so later
    // characters are cached even after a missing one.
    bool all = true;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // Line breaks and tabs are laid out, never drawn.
        all = (c < U' ' || Lookup(c).present) && all;
    }
    return all;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size,
                            FontStyle style) const {
    const Cached& cached = Lookup(character);
    if (!cached.present) {
        return false;
    }
    const GlyphMetrics metrics = style == FontStyle::Normal
                                     ? cached.metrics
                                     : StyledMetrics(cached.metrics, style, unitsPerEm_);
    const float scale = Scale(size);
    info.index = character;
    info.size = size > 0 ? size : fontSize_;
    info.style = style;
    info.advance = static_cast<int>(std::lround(metrics.advance * scale));
    // The box is rounded outwards so it still encloses the glyph: 0.4 to 9.2 becomes 0 to 10.
    info.minX = static_cast<int>(std::floor(metrics.minX * scale));
    info.maxX = static_cast<int>(std::ceil(metrics.maxX * scale));
    info.minY = static_cast<int>(std::floor(metrics.minY * scale));
    info.maxY = static_cast<int>(std::ceil(metrics.maxY * scale));
    return true;
}

float Font::Advance(char32_t character, int size, FontStyle style) const {
    const Cached& cached = Lookup(character);
    if (!cached.present) {
        return 0;
    }
    const float units = IsBold(style) ? cached.metrics.advance + unitsPerEm_ * kEmboldenPerEm
                                      : cached.metrics.advance;
    return units * Scale(size);
}

float Font::KerningUnits(char32_t left, char32_t right) const {
    if (!kerning_) {
        return 0;
    }
    // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
    const unsigned long long key = (static_cast<unsigned long long>(left) << 32) | right;
    auto it = pairs_.find(key);
    if (it == pairs_.end()) {
        it = pairs_.emplace(key, face_->Kerning(left, right)).first;
    }
    return it->second;
}

float Font::Kerning(char32_t left, char32_t right, int size) const {
    return KerningUnits(left, right) * Scale(size);
}

float Font::Ascent(int size) const {
    return face_->ascender() * Scale(size);
}

float Font::Descent(int size) const {
    return face_->descender() * Scale(size);
}

float Font::LineHeight(int size) const {
    // The face's lineGap serves as the whole line height; ascender and descender are not added.
    return face_->lineGap() * Scale(size);
}

int Font::lineHeight() const {
    return static_cast<int>(std::lround(LineHeight()));
}

int Font::ascent() const {
    return static_cast<int>(std::lround(Ascent()));
}

float Font::MeasureWidth(std::string_view utf8, int size, FontStyle style) const {
    const float bold = IsBold(style) ? unitsPerEm_ * kEmboldenPerEm : 0;
    float units = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        const Cached& cached = Lookup(c);
        if (cached.present) {
            units += cached.metrics.advance + bold;
        }
        if (previous != 0) {
            units += KerningUnits(previous, c);
        }
        previous = c;
    }
    // Widths are summed in font units and scaled once, so the result is not rounded per glyph and
    // can differ from the sum of CharacterInfo advances.
    return units * Scale(size);
}

}  // namespace ui

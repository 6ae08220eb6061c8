#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontFace.h"

namespace ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// One glyph at one pixel size, rounded to whole pixels as text layout uses it.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

// A dynamic font: metrics at any pixel size, computed from its face's outlines and cached per
// character. In measuring and drawing, a character the face lacks comes from the first
// fallback font that has it, with that font's metrics (scaled to this font's units), so layout
// and drawing agree and no character that some shipped font has shows as an empty box. The
// coverage queries (HasCharacter, RequestCharactersInTexture, GetCharacterInfo) answer for the
// font's own face, as checking a font against a language needs. Sizes of 0 or less mean the
// font's own size.
class Font {
public:
    Font(std::string name, std::unique_ptr<IFontFace> face, int fontSize = 16);

    const std::string& name() const { return name_; }
    bool dynamic() const { return true; }
    int fontSize() const { return fontSize_; }
    IFontFace& face() const { return *face_; }
    // Fonts asked, in order, for characters this one lacks.
    void AddFallback(std::shared_ptr<Font> fallback);
    // The face that draws the character: this font's, a fallback's, or null when none has it.
    IFontFace* FaceFor(char32_t character) const;
    // Font units of the face that draws the character per unit of this font.
    float UnitsPerEm() const { return unitsPerEm_; }

    bool HasCharacter(char32_t character) const;
    // Readies the glyphs of a text; false when the font lacks any of them.
    bool RequestCharactersInTexture(std::string_view text, int size = 0,
                                    FontStyle style = FontStyle::Normal) const;
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;

    float Advance(char32_t character, int size) const;
    float Kerning(char32_t left, char32_t right, int size) const;
    float Ascent(int size = 0) const;
    float Descent(int size = 0) const;
    float LineHeight(int size = 0) const;
    int lineHeight() const;
    int ascent() const;
    // The width of one line of text (line breaks are not special), advances plus kerning.
    float MeasureWidth(std::string_view utf8, int size = 0) const;

private:
    struct Cached {
        GlyphMetrics metrics;  // in this font's units
        IFontFace* face = nullptr;
        bool known = false;
        bool present = false;  // some face of the chain has it
        bool own = false;      // this font's face has it
    };
    using Page = std::array<Cached, 256>;

    const Cached& Lookup(char32_t character) const;
    float Scale(int size) const;

    std::string name_;
    std::unique_ptr<IFontFace> face_;
    int fontSize_;
    float unitsPerEm_;
    bool kerning_;
    mutable std::vector<std::unique_ptr<Page>> pages_;
    mutable std::unordered_map<char32_t, Cached> outside_;
    mutable std::unordered_map<unsigned long long, float> pairs_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
};

}  // namespace ui

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontFace.h"

namespace ui {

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

// A dynamic font: metrics at any pixel size and style, computed from its face's outlines and
// cached per character. The face decides which characters the font has: a font read from one
// file has that file's, the built-in font those of all its fallback faces (FallbackFontFace).
// Measuring, drawing and the coverage queries all answer from that one set, so a text that a
// font is said to cover is the text it draws; a character it lacks measures 0 and is not drawn
// (choosing a font that covers a text is the text's owner's concern, see FontUtility). Sizes of
// 0 or less mean the font's own size.
class Font {
public:
    Font(std::string name, std::unique_ptr<IFontFace> face, int fontSize = 16);

    const std::string& name() const { return name_; }
    bool dynamic() const { return true; }
    int fontSize() const { return fontSize_; }
    IFontFace& face() const { return *face_; }
    // The face that draws the character (the font's own, or one of the faces it is made of),
    // null when the font lacks it.
    IFontFace* FaceFor(char32_t character) const;
    float UnitsPerEm() const { return unitsPerEm_; }

    bool HasCharacter(char32_t character) const;
    // Readies the glyphs of a text; false when the font lacks any of them (control characters
    // such as line breaks have none to ready).
    bool RequestCharactersInTexture(std::string_view text, int size = 0,
                                    FontStyle style = FontStyle::Normal) const;
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;

    float Advance(char32_t character, int size, FontStyle style = FontStyle::Normal) const;
    float Kerning(char32_t left, char32_t right, int size) const;
    float Ascent(int size = 0) const;
    float Descent(int size = 0) const;
    float LineHeight(int size = 0) const;
    int lineHeight() const;
    int ascent() const;
    // The width of one line of text (line breaks are not special), advances plus kerning.
    float MeasureWidth(std::string_view utf8, int size = 0,
                       FontStyle style = FontStyle::Normal) const;

private:
    struct Cached {
        GlyphMetrics metrics;  // unstyled, in this font's units
        IFontFace* face = nullptr;
        bool known = false;
        bool present = false;
    };
    using Page = std::array<Cached, 256>;

    const Cached& Lookup(char32_t character) const;
    float Scale(int size) const;
    float KerningUnits(char32_t left, char32_t right) const;

    std::string name_;
    std::unique_ptr<IFontFace> face_;
    int fontSize_;
    float unitsPerEm_;
    bool kerning_;
    mutable std::vector<std::unique_ptr<Page>> pages_;
    mutable std::unordered_map<char32_t, Cached> outside_;
    mutable std::unordered_map<unsigned long long, float> pairs_;
};

}  // namespace ui

#pragma once

#include <memory>
#include <string_view>

namespace ui {
class Font;
}

namespace framework {

// Glyph coverage checks of fonts, for choosing a font that can draw a text.
class FontUtility {
public:
    // The font that replaces one lacking glyphs: the one set here while it is alive, else the
    // engine's built-in font ("Arial"). Null only when no font at all can be found.
    static std::shared_ptr<ui::Font> DefaultFont();
    // Not owning: a default font that is destroyed gives way to the built-in font again.
    static void SetDefaultFont(const std::shared_ptr<ui::Font>& font);

    // Tab, line feed, carriage return, U+007F, no-break space and U+2019 count as present in
    // every font; anything else is asked of the font. A null font has nothing.
    static bool FontHasCharacter(const ui::Font* font, char32_t character);

    // The source font when it has every character of the text, else DefaultFont, after one
    // warning that names the first missing character. Characters outside the Basic
    // Multilingual Plane are not checked.
    static std::shared_ptr<ui::Font> ValidateText(const std::shared_ptr<ui::Font>& sourceFont,
                                                  std::string_view text);
};

}  // namespace framework

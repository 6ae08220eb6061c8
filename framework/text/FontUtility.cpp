#include "framework/text/FontUtility.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"

namespace framework {

namespace {

std::weak_ptr<ui::Font>& DefaultSlot() {
    static std::weak_ptr<ui::Font> font;
    return font;
}

std::string Utf8Of(char32_t c) {
    std::string out;
    ui::AppendUtf8(c, out);
    return out;
}

}  // namespace

std::shared_ptr<ui::Font> FontUtility::DefaultFont() {
    if (std::shared_ptr<ui::Font> font = DefaultSlot().lock()) {
        return font;
    }
    return ui::FontLibrary::Builtin();
}

void FontUtility::SetDefaultFont(const std::shared_ptr<ui::Font>& font) {
    DefaultSlot() = font;
}

bool FontUtility::FontHasCharacter(const ui::Font* font, char32_t character) {
    switch (character) {
        case U'\t':
        case U'\n':
        case U'\r':
        case 0x7F:
        case 0xA0:
        case 0x2019:
            return true;
        default:
            return font != nullptr && font->HasCharacter(character);
    }
}

std::shared_ptr<ui::Font> FontUtility::ValidateText(const std::shared_ptr<ui::Font>& sourceFont,
                                                    std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = ui::NextCodePoint(text, at);
        if (c > 0xFFFF || FontHasCharacter(sourceFont.get(), c)) {
            continue;
        }
        Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", Utf8Of(c),
                           static_cast<std::uint32_t>(c), text);
        return DefaultFont();
    }
    return sourceFont;
}

}  // namespace framework

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Text;
}

namespace game {

// The game's text helpers: localized strings and numbers on labels. Until the localization
// service is connected no key has a translation, so callers take their own fallbacks.
class GameText {
public:
    // The name of the active language ("English"); empty while no language is active.
    static std::string ActiveLanguageName();
    // The active language's text for `key`; nothing when there is none.
    static std::optional<std::string> TryGetString(std::string_view key);

    // `value` in "N0" form in the device culture between `prefix` and `suffix`.
    static void SetValueTxt(ui::Text* text, long long value, std::string_view prefix = {},
                            std::string_view suffix = {});
    static void ClearValueTxt(ui::Text* text);

    // The nearest integer, halves to even: how every amount is rounded before it is shown or
    // added.
    static long long Nearest(double value);
    // "N0" in the device culture of an amount already rounded.
    static std::string N0(long long value);
};

}  // namespace game

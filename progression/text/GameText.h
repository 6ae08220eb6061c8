#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The game's own text lookups and number forms. A key without a translation (or without the
// localization service) gives nothing, and callers take their own fallbacks. Numbers go into
// labels through content::SetTextParameter.
class GameText {
public:
    // The active language's text for `key`; nothing when there is none.
    static std::optional<std::string> TryGetString(std::string_view key);
    // The same, used as a composite format with `values`; nothing as well when the translation
    // needs more values.
    static std::optional<std::string> TryGetStringFormat(std::string_view key,
                                                         std::span<const std::string> values);

    // The nearest integer, halves to even: how every amount is rounded before it is shown or
    // added.
    static long long Nearest(double value);
    // "N0" in the device culture of an amount already rounded.
    static std::string N0(long long value);
};

}  // namespace game

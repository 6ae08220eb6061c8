#pragma once

#include <span>
#include <string>
#include <string_view>

namespace content {

// The game's lookups of translated texts with an English default. The default shows when the
// translation is empty; a key the active language lacks shows as the key itself, as the
// localization service returns it. Without the service every lookup gives the default.
class LocalizeString {
public:
    static std::string GetLocalize(std::string_view key, std::string_view defaultText = {});
    // The translation used as a format for `values`; the default format filled with them when
    // the translation is empty, or when it wants more values than given (logged). An empty
    // default gives the empty text.
    static std::string GetStringFormat(std::string_view key, std::string_view defaultFormat,
                                       std::span<const std::string> values);
    static std::string GetRandomShareTitle();
    static std::string GetRandomShareText();
};

}  // namespace content

#pragma once

#include <string>

namespace content {

// One text of a localized value: a translation key, or a raw string shown as it is.
struct LocalizedEntry {
    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;

    LocalizedEntry() = default;
    explicit LocalizedEntry(std::string key) : localizedStringKey(std::move(key)) {}
    // The text is the key when `isKey` is set, else the raw string.
    LocalizedEntry(std::string text, bool isKey);

    bool isLocaleKey() const { return isValueLocalizedStringKey; }
    const std::string& localeKey() const { return localizedStringKey; }
    std::string Value() const { return GetTranslatedString(); }

    // A key's translation in the active language (or what the localization service returns for
    // a key it lacks); a raw string as it is. Without the service, the key or the raw string.
    std::string GetTranslatedString() const;
};

}  // namespace content

#pragma once

#include <string>
#include <vector>

namespace content {

struct TranslationKeyValue {
    static constexpr const char* FullName = "Tessaron.Localization.TranslationKeyValue";

    std::string key;
    std::string value;
};

struct LanguageTranslations {
    static constexpr const char* FullName = "Tessaron.Localization.LanguageTranslations";

    std::string languageName;
    std::vector<TranslationKeyValue> translationKeyValues;
};

// The translations as authoring tools hold them. In the configuration they are one subtree per
// language (its name in lower case) of key/text leaves, and the service reads that tree at
// every lookup, so reading the node leaves this object empty.
struct LanguageTranslationsCollection {
    static constexpr const char* FullName = "Tessaron.Localization.LanguageTranslationsCollection";

    std::vector<LanguageTranslations> languageTranslations;
};

// Authoring data of the spreadsheet import; nothing reads it while the game runs.
struct TranslationsGoogleSheetCache {
    static constexpr const char* FullName = "Tessaron.Localization.TranslationsGoogleSheetCache";

    std::string translationsSheetUrl;
    std::string translationsSheetName;
    std::vector<LanguageTranslations> languages;
};

}  // namespace content

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/localization/FontConfiguration.h"
#include "content/localization/Language.h"
#include "content/localization/LanguageTranslationsCollection.h"
#include "framework/config/ConfigNode.h"

namespace content {

// The "localization" node: the languages the game knows, the start language rules, and font
// settings. Translations live in its subtree "languageTranslationsCollection".
class LocalizationConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Localization.LocalizationConfigNode";
    static constexpr const char* ConfigKey = "localization";
    static constexpr const char* DefaultAssetName = "Localization Config Node";
    static constexpr const char* TranslationsKey = "languageTranslationsCollection";

    LocalizationConfigNode();

    // Authoring-tool settings; they have no effect in the game.
    bool useSystemLanguageDetectionInEditor = false;
    std::string languagesSheetUrl;
    std::string languagesDocSheetName = "languages";
    std::vector<TranslationsGoogleSheetCache> translationsGoogleSheetCache;
    bool forceEditorLanguage = false;
    std::string activeEditorLanguage = "English";

    // Start with defaultLanguage instead of the device's language.
    bool forceDefaultLanguage = false;
    std::string defaultLanguage = "English";
    // Failed lookups return texts that say what failed instead of the key.
    bool returnDebugInfoInLocalizedStrings = false;
    // Shared, so a language handed out stays alive whatever happens to the node.
    std::vector<std::shared_ptr<Language>> languages;
    LanguageTranslationsCollection languageTranslationsCollection;
    std::vector<FontConfiguration> fontsConfiguration;

    std::string Key() const override { return ConfigKey; }
    // Patches reach the translations through the tree; the languages stay as read at start.
    bool WantsExternalUpdates() const override { return false; }
};

}  // namespace content

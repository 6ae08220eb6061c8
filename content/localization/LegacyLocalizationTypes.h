#pragma once

#include "content/localization/LanguageTranslationsCollection.h"
#include "content/localization/LocalizationConfigNode.h"

namespace content {

// Types kept under the names older configuration data uses for their current forms.
class LocaleConfigNode : public LocalizationConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Localization.LocaleConfigNode";
};
struct LocaleDoc : TranslationsGoogleSheetCache {
    static constexpr const char* FullName = "Tessaron.Localization.LocaleDoc";
};
struct LocaleLanguageData : LanguageTranslations {
    static constexpr const char* FullName = "Tessaron.Localization.LocaleLanguageData";
};
struct LocaleRecord : TranslationKeyValue {
    static constexpr const char* FullName = "Tessaron.Localization.LocaleRecord";
};

}  // namespace content

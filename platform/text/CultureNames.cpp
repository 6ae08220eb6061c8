/*
 * Answers whether ICU has locale data for a culture name by reducing both the name and ICU's
 * locales to "language" or "language_COUNTRY" keys and comparing those.
 */
#include "platform/text/CultureNames.h"

#include <unicode/locid.h>

#include <set>

namespace text {

namespace {

const std::set<std::string>& Available() {
    // Built on first use and kept. Scripts are left out of the keys, so a locale such as
    // zh_Hant_HK is entered as "zh_HK" and "zh".
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            found.insert(locales[i].getLanguage());
            if (*locales[i].getCountry() != '\0') {
                found.insert(std::string(locales[i].getLanguage()) + "_" + locales[i].getCountry());
            }
        }
        return found;
    }();
    return names;
}

}  // namespace

bool CultureNames::IsKnown(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0') {
        return false;
    }
    // Built the same way as the set's entries: "de-DE" becomes "de_DE", and a script in the name
    // is ignored.
    std::string key = locale.getLanguage();
    if (*locale.getCountry() != '\0') {
        key += "_";
        key += locale.getCountry();
    }
    return Available().count(key) > 0;
}

}  // namespace text

/*
 * Checks region and culture codes against ICU's ISO lists and its available locales. Codes are
 * tested for shape first, then brought to ICU's letter case, so callers may use any case.
 */
#include "platform/text/Cultures.h"

#include <unicode/locid.h>

#include <cctype>
#include <string>

namespace text {

namespace {

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The cast matters: passing a negative char to the cctype functions is undefined.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsLetters(std::string_view text, std::size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// ICU's ISO lists end with a null pointer, which stops the loop. A null list holds nothing.
bool InList(const char* const* list, const std::string& code) {
    for (; list != nullptr && *list != nullptr; ++list) {
        if (code == *list) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Cultures::IsKnownRegion(std::string_view code) {
    return IsLetters(code, 2) && InList(icu::Locale::getISOCountries(), Upper(code));
}

bool Cultures::IsKnownCulture(std::string_view name) {
    const std::size_t split = name.find_first_of("-_");
    const std::string_view language = name.substr(0, split);
    if (!(IsLetters(language, 2) || IsLetters(language, 3)) ||
        !InList(icu::Locale::getISOLanguages(), Lower(language))) {
        return false;
    }
    // A bare language needs only to be in the ISO list; the available locales are not consulted
    // for it.
    if (split == std::string_view::npos) {
        return true;
    }
    // Everything after the first separator counts as the region: "PL_pl" becomes "pl_PL". A name
    // ending in its separator, such as "pl-", gives "pl_" and matches no locale.
    const std::string wanted = Lower(language) + "_" + Upper(name.substr(split + 1));
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (wanted == available[i].getName()) {
            return true;
        }
    }
    return false;
}

}  // namespace text

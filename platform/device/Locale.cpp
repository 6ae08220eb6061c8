/*
 * Turns POSIX locale names into a language word, a region and a culture name. Parse splits a name
 * into lower-case language, upper-case region and script; the constructor feeds it from the
 * environment, SetLocale from a given string. The language word comes from messages_, while region
 * and culture come from language_ and region_, so the two can differ.
 */
#include "platform/device/Locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/device/Device.h"

namespace device {

namespace {

const char* Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable set to the empty string counts as unset, so the next name is tried.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Languages whose one-word name is not their English display name without spaces.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNamed{{
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"in", "Indonesian"},
}};

// Expects the case that Parse produces: lower-case script, upper-case region. Either one is
// enough, so "zh_HK" and "zh_CN@hant" are both traditional.
bool TraditionalChinese(std::string_view region, std::string_view script) {
    return script == "hant" || region == "TW" || region == "HK" || region == "MO";
}

}  // namespace

LinuxLocale::LinuxLocale() {
    // With LC_MESSAGES=en_US and LANG=de_DE and no LC_ALL, language() says "English" while
    // cultureName() says "de-DE".
    messages_ = Parse(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
    const Parsed culture = Parse(Environment({"LC_ALL", "LANG"}));
    language_ = culture.language;
    region_ = culture.region;
}

LinuxLocale::Parsed LinuxLocale::Parse(std::string_view posixName) {
    Parsed parsed;
    const std::size_t at = posixName.find('@');
    if (at != std::string_view::npos) {
        parsed.script = Lower(posixName.substr(at + 1));
    }
    // "sr_RS.UTF-8@latin" gives base "sr_RS" and script "latin"; "C.UTF-8" gives "C" and so
    // English without a region.
    std::string_view base = posixName.substr(0, posixName.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") {
        parsed.language = "en";
        return parsed;
    }
    const std::size_t split = base.find_first_of("_-");
    parsed.language = Lower(base.substr(0, split));
    if (split != std::string_view::npos) {
        for (char c : base.substr(split + 1)) {
            parsed.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return parsed;
}

// An override from SetLanguage stays in force and still wins in language().
void LinuxLocale::SetLocale(std::string_view posixName) {
    messages_ = Parse(posixName);
    language_ = messages_.language;
    region_ = messages_.region;
}

std::string LinuxLocale::language() {
    if (!languageOverride_.empty()) {
        return languageOverride_;
    }
    const std::string& code = messages_.language;
    if (code == "zh") {
        return TraditionalChinese(messages_.region, messages_.script) ? "ChineseTraditional"
                                                                      : "ChineseSimplified";
    }
    for (const auto& [iso, name] : kNamed) {
        if (code == iso) {
            return std::string(name);
        }
    }
    icu::UnicodeString display;
    icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), display);
    std::string english;
    display.toUTF8String(english);
    // ICU hands back the code itself when it knows no name for it.
    if (english.empty() || english == code) {
        return "Unknown";
    }
    std::erase(english, ' ');
    return english;
}

std::string LinuxLocale::cultureName() {
    // "de" and "DE" give "de-DE"; without a region the bare language code is returned.
    return region_.empty() ? language_ : language_ + "-" + region_;
}

std::string Locale::systemLanguage() {
    return Device::Current().locale().language();
}
std::string Locale::region() {
    return Device::Current().locale().region();
}
std::string Locale::cultureName() {
    return Device::Current().locale().cultureName();
}

}  // namespace device

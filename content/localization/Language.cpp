/*
 * Works out which culture a language's texts follow. CultureInfo tries the explicit culture name,
 * then the built-in table, then the device, and keeps the answer in the object, while
 * CultureInfoName skips the table and is evaluated on each call.
 */
#include "content/localization/Language.h"

#include <array>
#include <utility>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/text/CultureNames.h"

namespace content {

namespace {

// The size is part of the type: a new row needs it raised, and a removed row would leave an empty
// pair at the end unless it is lowered.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kCultureInfos{{
    {"English", "en-US"},
    {"Arabic", "ar-SA"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-HK"},
    {"Danish", "da-DK"},
    {"Dutch", "nl-NL"},
    {"Finnish", "fi-FI"},
    {"French", "fr-FR"},
    {"German", "de-DE"},
    {"Hindi", "hi-IN"},
    {"Indonesian", "id-ID"},
    {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},
    {"Korean", "ko-KR"},
    {"Malay", "ms-MY"},
    {"Norwegian", "nb-NO"},
    {"Polish", "pl-PL"},
    {"Portuguese", "pt-PT"},
    {"Russian", "ru-RU"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
    {"Thai", "th-TH"},
    {"Turkish", "tr-TR"},
    {"Vietnamese", "vi-VN"},
}};

// Without a current engine the locale is not asked and the name stays empty.
std::string DeviceCulture() {
    return engine::Engine::TryCurrent() != nullptr ? device::Locale::cultureName() : std::string();
}

}  // namespace

// The match is exact, so "german" finds nothing. The returned view points at a string literal and
// never dangles.
std::string_view Language::CultureInfos(std::string_view languageName) {
    for (const auto& [language, culture] : kCultureInfos) {
        if (language == languageName) {
            return culture;
        }
    }
    return {};
}

std::string Language::CultureInfoName() const {
    return cultureInfoName.empty() ? DeviceCulture() : cultureInfoName;
}

std::string Language::CultureInfo() const {
    if (!cultureInfo_) {
        // The table comes before the device, so a German language on a Turkish device keeps
        // German case rules.
        std::string culture = cultureInfoName;
        if (culture.empty()) {
            culture = std::string(CultureInfos(name));
        }
        if (culture.empty()) {
            culture = DeviceCulture();
        }
        // Kept even when empty, so later changes to `name` or `cultureInfoName` no longer affect
        // this result.
        cultureInfo_ = text::CultureNames::IsKnown(culture) ? culture : std::string();
    }
    return *cultureInfo_;
}

}  // namespace content

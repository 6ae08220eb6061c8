#include "monetization/identity/SystemLocaleProvider.h"

#include <cctype>
#include <exception>
#include <memory>

#include "framework/logging/Log.h"
#include "platform/device/Locale.h"
#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"
#include "platform/text/Cultures.h"

namespace game {

namespace {

constexpr const char* LocaleClassName = "java.util.Locale";

struct LocaleState {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;
    explicit LocaleState(engine::Engine&) {}
    void OnFrame() {}

    bool initialized = false;
    game::CultureInfo culture;
    game::RegionInfo region;
};

LocaleState& State() {
    return engine::EngineLocal<LocaleState>::Get();
}

game::CultureInfo RuntimeCulture() {
    return {device::Locale::cultureName()};
}

game::RegionInfo RuntimeRegion() {
    return {device::Locale::region()};
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::string CultureInfo::TwoLetterISOLanguageName() const {
    if (Name.empty()) {
        return "iv";
    }
    return Lower(Name.substr(0, Name.find_first_of("-_")));
}

game::CultureInfo SystemLocaleProvider::CultureInfo() {
    return State().culture;
}

game::RegionInfo SystemLocaleProvider::RegionInfo() {
    LocaleState& state = State();
    return state.initialized ? state.region : RuntimeRegion();
}

bool SystemLocaleProvider::IsInitialized() {
    return State().initialized;
}

void SystemLocaleProvider::Initialize() {
    LocaleState& state = State();
    state.initialized = true;
    state.culture = RuntimeCulture();
    state.region = RuntimeRegion();
    std::shared_ptr<native::JavaObject> locale;
    std::string language;
    std::string country;
    try {
        locale = native::ValueOr<std::shared_ptr<native::JavaObject>>(
            native::JavaBridge::CallStatic(LocaleClassName, "getDefault"), nullptr);
        if (locale == nullptr) {
            return;
        }
        language = locale->Call<std::string>("getLanguage", {}, "");
        country = locale->Call<std::string>("getCountry", {}, "");
    } catch (const std::exception& error) {
        framework::Log::ErrorFormat(
            "{0}::Initialize could not read the device locale ({1}); using the runtime's.",
            "SystemLocaleProvider", error.what());
        return;
    }
    if (text::Cultures::IsKnownRegion(country)) {
        state.region = {Upper(country)};
    }
    const std::string withCountry = Lower(language) + "-" + Upper(country);
    if (!country.empty() && text::Cultures::IsKnownCulture(withCountry)) {
        state.culture = {withCountry};
    } else if (text::Cultures::IsKnownCulture(language)) {
        state.culture = {Lower(language)};
    }
}

}  // namespace game

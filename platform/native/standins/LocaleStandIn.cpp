/*
 * Plays java.util.Locale. The static call asks Answer for a language and country, from the script
 * or else the device, and stores them as fields of a new object, from which the two getters read.
 * A locale already handed out thus keeps its values when the script changes.
 */
#include "platform/native/standins/LocaleStandIn.h"

#include "platform/device/Locale.h"
#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"

namespace native {

LocaleStandIn& LocaleStandIn::Current() {
    return engine::EngineLocal<LocaleStandIn>::Get();
}

void LocaleStandIn::Define() {
    JavaBridge::DefineClass(ClassName)
        .OnStaticCall("getDefault",
                      [](const JavaArguments&) {
                          std::optional<Default> answer = Current().Answer();
                          if (!answer) {
                              return JavaValue{};
                          }
                          auto locale = JavaBridge::New(ClassName);
                          locale->Set("language", answer->language);
                          locale->Set("country", answer->country);
                          return JavaValue{locale};
                      })
        .OnCall("getLanguage",
                [](JavaObject& self, const JavaArguments&) { return self.Get("language"); })
        .OnCall("getCountry",
                [](JavaObject& self, const JavaArguments&) { return self.Get("country"); });
}

std::optional<LocaleStandIn::Default> LocaleStandIn::Answer() const {
    // Checked first, so `none` wins over a locale set in the same script.
    if (script.none) {
        return std::nullopt;
    }
    if (script.locale) {
        return script.locale;
    }
    // The device's culture name is "pl-PL", or "pl" without a region.
    const std::string culture = device::Locale::cultureName();
    const std::size_t split = culture.find('-');
    // "pl-PL" splits at 2 into "pl" and "PL". Without a hyphen the country must be set apart: npos
    // + 1 wraps to 0 and would repeat the whole name as the country.
    return Default{culture.substr(0, split),
                   split == std::string::npos ? std::string() : culture.substr(split + 1)};
}

}  // namespace native

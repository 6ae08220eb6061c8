#pragma once

#include <optional>
#include <string>

#include "platform/engine/Engine.h"

namespace native {

// The Java side's "java.util.Locale": the static "getDefault"() gives an object whose
// "getLanguage"() and "getCountry"() name the device's language and country, or null. Without a
// script it reports the device's own locale.
class LocaleStandIn {
public:
    static constexpr const char* ClassName = "java.util.Locale";
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    struct Default {
        std::string language;  // ISO 639, as Java gives it ("pl")
        std::string country;   // ISO 3166, upper case ("PL"); may be empty
    };
    struct Script {
        // Set: what getDefault answers; a null locale when `none` is set.
        std::optional<Default> locale;
        bool none = false;
    };

    explicit LocaleStandIn(engine::Engine&) {}
    void OnFrame() {}

    static LocaleStandIn& Current();
    static void Define();

    Script script;

private:
    std::optional<Default> Answer() const;
};

}  // namespace native

#pragma once

#include <string>

namespace game {

// A culture by its name ("pl-PL", "pl"); the empty name is the invariant culture.
struct CultureInfo {
    std::string Name;

    // The language part in lower case ("pl"); "iv" for the invariant culture.
    std::string TwoLetterISOLanguageName() const;
    bool operator==(const CultureInfo&) const = default;
};

// A region by its ISO 3166 code ("PL"); empty when the device names none.
struct RegionInfo {
    std::string Name;
    bool operator==(const RegionInfo&) const = default;
};

// The device's culture and region as the Java side reports them, read once at start-up; until
// then the culture is the invariant one and the region the runtime's. Belongs to the running
// engine. Main thread only.
class SystemLocaleProvider {
public:
    static game::CultureInfo CultureInfo();
    static game::RegionInfo RegionInfo();

    // Asks "java.util.Locale" for the default locale. No locale: the runtime's culture and
    // region. Otherwise the region of its country code (the runtime's when the code names no
    // region) and the culture language-country (the language alone when there is no such
    // culture, the runtime's when the language is unknown too).
    static void Initialize();
    static bool IsInitialized();
};

}  // namespace game

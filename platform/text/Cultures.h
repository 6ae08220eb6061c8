#pragma once

#include <string_view>

namespace text {

// What the culture data knows, for code that builds culture and region names from a device's
// report. Names are BCP 47 ("pl-PL", "pl"); region codes are ISO 3166 two-letter codes.
class Cultures {
public:
    // An ISO 3166 region ("PL", "us"; any letter case).
    static bool IsKnownRegion(std::string_view code);
    // A language the culture data has ("pl"), or a language with a region it has data for
    // ("pl-PL"; not "pl-US").
    static bool IsKnownCulture(std::string_view name);
};

}  // namespace text

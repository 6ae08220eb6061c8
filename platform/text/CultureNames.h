#pragma once

#include <string>
#include <string_view>

namespace text {

// Culture names as the culture data knows them (BCP 47: "de-DE", "pt-PT", "zh-HK").
class CultureNames {
public:
    // Whether the culture data has the culture: its language and, when the name has one, that
    // language in that region. "xx-YY" and "en-QQ" are not known; "de" and "de-DE" are.
    static bool IsKnown(std::string_view name);
};

}  // namespace text

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/TextCaseFormat.h"

namespace framework {

// Case conversion and right-to-left detection of UTF-8 text. A culture is a language tag
// ("tr-TR"); without one the current (ICU default) locale applies. Case is mapped one code
// point at a time, as a culture's character tables do: "ß" stays "ß", and Turkish and
// Azerbaijani map i to İ and I to ı.
class TextUtility {
public:
    using Culture = std::optional<std::string_view>;

    // An unknown format raises ArgumentOutOfRangeException for "format".
    static std::string ToCase(std::string_view text, TextCaseFormat format,
                              Culture culture = std::nullopt);
    static std::string ToSentenceCase(std::string_view text, char32_t delimiter = U'.',
                                      Culture culture = std::nullopt);
    static std::string ToTitleCase(std::string_view text, Culture culture = std::nullopt);
    // The right-to-left flag has no effect; kept for the label pipeline's call.
    static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text,
                                                              bool rightToLeft,
                                                              TextCaseFormat caseFormat,
                                                              Culture culture = std::nullopt);

    // Whether the character starting at byte `position` is of bidirectional class R or AL by
    // the framework's own table; false for an empty text or a position outside it.
    static bool IsCharacterRAndAlCat(std::string_view text, std::size_t position);
    // Invalid UTF-8 is reported through the throw policy and gives false.
    static bool IsAnyCharacterRightToLeft(std::string_view text);
    static bool IsRightToLeft(char32_t codePoint);
};

}  // namespace framework

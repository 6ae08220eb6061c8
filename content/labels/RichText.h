#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace content {

// The rich-text tags a label understands: "<b>", "</i>" and other opening and closing tags of
// word characters, and "<name=value>" where the value is a colour ("#" and word characters,
// optionally in double quotes) or a decimal number.
class RichText {
public:
    // The length of the tag that starts at `at`, 0 when none does.
    static std::size_t TagLength(std::string_view text, std::size_t at);
    static bool HasTags(std::string_view text);
    static std::string RemoveTags(std::string_view text);
};

}  // namespace content

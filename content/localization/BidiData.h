#pragma once

#include <map>
#include <string>

namespace content {

// The text resource "Localization/nbidi": maps the right-to-left reorderer normalises Arabic
// with before shaping it.
struct BidiData {
    static constexpr const char* FullName = "Tessaron.Localization.BidiData";
    static constexpr const char* ResourcePath = "Localization/nbidi";

    // A decimal code point (as text) to the sequence it decomposes into.
    std::map<std::string, std::string> decomMapping;
    // A sequence to the one character it composes into.
    std::map<std::string, std::string> composeMapping;
};

}  // namespace content

#pragma once

#include <string>
#include <vector>

namespace content {

// Settings of one font, matched exactly by its name.
struct FontConfiguration {
    static constexpr const char* FullName = "Tessaron.Localization.FontConfiguration";

    std::string fontName;
    // Added to the font's line height by label layout.
    float lineHeightOffset = 1;
    // Languages this font never serves.
    std::vector<std::string> unsupportedLanguages;
};

}  // namespace content

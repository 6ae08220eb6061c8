/*
 * Builds the default node: one language, English with the culture en-US, and one Arial entry in
 * the font settings.
 */
#include "content/localization/LocalizationConfigNode.h"

namespace content {

LocalizationConfigNode::LocalizationConfigNode() {
    auto english = std::make_shared<Language>();
    english->name = "English";
    english->translatedName = "English";
    english->cultureInfoName = "en-US";
    languages.push_back(std::move(english));
    fontsConfiguration.push_back(FontConfiguration{"Arial", 0.94873f, {}});
}

}  // namespace content

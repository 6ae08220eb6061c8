#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/ILanguage.h"

namespace content {

// One language of the "localization" node.
class Language : public framework::ILanguage {
public:
    static constexpr const char* FullName = "Tessaron.Localization.Language";

    // Matched ignoring case.
    std::string name;
    bool isSupported = true;
    std::string translatedName;
    // Carried for the configuration; right-to-left text is recognised by its characters.
    bool rightToLeft = false;
    // Empty: the culture table's entry for `name`, else the device's culture.
    std::string cultureInfoName;

    const std::string& Name() const override { return name; }
    const std::string& TranslatedName() const override { return translatedName; }
    bool RightToLeft() const override { return rightToLeft; }
    // Resolved once: cultureInfoName, else the table, else the device's culture; a culture the
    // culture data does not know is the invariant culture (the empty name).
    std::string CultureInfo() const override;

    std::string CultureInfoName() const;

    // The culture of each language the game knows by its id; empty when it has none.
    static std::string_view CultureInfos(std::string_view languageName);

private:
    mutable std::optional<std::string> cultureInfo_;
};

}  // namespace content

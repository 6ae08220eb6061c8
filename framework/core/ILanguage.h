#pragma once

#include <string>

namespace framework {

// One configured language as the localization service offers it.
class ILanguage {
public:
    virtual ~ILanguage() = default;

    // The language identifier: an English language name ("English", "ChineseSimplified").
    virtual const std::string& Name() const = 0;
    // The language's own name, for language lists.
    virtual const std::string& TranslatedName() const = 0;
    virtual bool RightToLeft() const = 0;
    // The culture of case conversion ("de-DE"); the empty name is the invariant culture.
    virtual std::string CultureInfo() const = 0;
};

}  // namespace framework

#pragma once

#include <string>
#include <string_view>

namespace device {

// The user's language and region as the system reports them.
class ILocale {
public:
    virtual ~ILocale() = default;
    // The system language as one word in English: "English", "German", "Arabic",
    // "ChineseSimplified", "ChineseTraditional", "Norwegian"; "Unknown" when it has no name.
    virtual std::string language() = 0;
    // Upper-case region code ("US", "DE"); empty when the system names none.
    virtual std::string region() = 0;
    // The culture for number formats ("de-DE"); empty for the invariant culture.
    virtual std::string cultureName() = 0;
};

// The language comes from LC_ALL, else LC_MESSAGES, else LANG; the region and culture from
// LC_ALL, else LANG ("de_DE.UTF-8"). C and POSIX mean English without a region. Tests replace
// the environment's answer with SetLocale.
class LinuxLocale final : public ILocale {
public:
    LinuxLocale();

    std::string language() override;
    std::string region() override { return region_; }
    std::string cultureName() override;

    // A POSIX locale name such as "ar_SA.UTF-8" or "de_DE", for language and region alike.
    void SetLocale(std::string_view posixName);
    // Reports `name` ("German") as the system language from now on, whatever the locale says;
    // the empty name goes back to the locale's language.
    void SetLanguage(std::string name) { languageOverride_ = std::move(name); }

private:
    struct Parsed {
        std::string language;  // ISO code, lower case
        std::string region;    // upper case
        std::string script;    // from a "@modifier" such as "@hant", lower case
    };
    static Parsed Parse(std::string_view posixName);

    Parsed messages_;
    std::string languageOverride_;
    std::string language_;  // ISO code of the culture, lower case
    std::string region_;
};

class Locale {
public:
    static std::string systemLanguage();
    static std::string region();
    static std::string cultureName();
};

}  // namespace device

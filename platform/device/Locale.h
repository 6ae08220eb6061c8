#pragma once

#include <string>
#include <string_view>

namespace device {

// The user's language and region as the system reports them.
class ILocale {
public:
    virtual ~ILocale() = default;
    // The language's English name ("English", "German", "Arabic").
    virtual std::string language() = 0;
    // Upper-case region code ("US", "DE"); empty when the system names none.
    virtual std::string region() = 0;
    // The culture for number formats ("de-DE"); empty for the invariant culture.
    virtual std::string cultureName() = 0;
};

// Reads LC_ALL, else LANG ("de_DE.UTF-8"); C and POSIX mean English without a region. Tests
// replace the environment's answer with SetLocale.
class LinuxLocale final : public ILocale {
public:
    LinuxLocale();

    std::string language() override;
    std::string region() override { return region_; }
    std::string cultureName() override;

    // A POSIX locale name such as "ar_SA.UTF-8" or "de_DE".
    void SetLocale(std::string_view posixName);

private:
    std::string language_;  // ISO code, lower case
    std::string region_;
};

class Locale {
public:
    static std::string systemLanguage();
    static std::string region();
    static std::string cultureName();
};

}  // namespace device

#include "platform/device/Locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cstdlib>

#include "platform/device/Device.h"

namespace device {

LinuxLocale::LinuxLocale() {
    const char* value = std::getenv("LC_ALL");
    if (value == nullptr || *value == '\0') {
        value = std::getenv("LANG");
    }
    SetLocale(value != nullptr ? value : "");
}

void LinuxLocale::SetLocale(std::string_view posixName) {
    const std::size_t end = posixName.find_first_of(".@");
    std::string_view base = posixName.substr(0, end);
    if (base.empty() || base == "C" || base == "POSIX") {
        language_ = "en";
        region_.clear();
        return;
    }
    const std::size_t split = base.find_first_of("_-");
    language_.clear();
    for (char c : base.substr(0, split)) {
        language_ += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    region_.clear();
    if (split != std::string_view::npos) {
        for (char c : base.substr(split + 1)) {
            region_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
}

std::string LinuxLocale::language() {
    icu::UnicodeString name;
    icu::Locale(language_.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string english;
    name.toUTF8String(english);
    return english.empty() || english == language_ ? "Unknown" : english;
}

std::string LinuxLocale::cultureName() {
    return region_.empty() ? language_ : language_ + "-" + region_;
}

std::string Locale::systemLanguage() {
    return Device::Current().locale().language();
}
std::string Locale::region() {
    return Device::Current().locale().region();
}
std::string Locale::cultureName() {
    return Device::Current().locale().cultureName();
}

}  // namespace device

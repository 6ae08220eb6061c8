#include "framework/utility/Platform.h"

#include <charconv>

namespace framework {

const std::vector<int>& Platform::AllPlatforms() {
    static const std::vector<int> all{
        iOS,   tvOS,  Amazon,    Android, Windows, macOS, WindowsStandalone,
        Linux, WebGL, SamsungTV, Switch};
    return all;
}

void Platform::SetResourceReader(ResourceReader reader) {
    reader_ = std::move(reader);
}

Event<int>& Platform::platformChanged() {
    static Event<int> event;
    return event;
}

int Platform::Read() {
    std::optional<std::string> text = reader_ ? reader_(PlatformFileResourcePath) : std::nullopt;
    if (!text) {
        return MissingPlatformFile;
    }
    int value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    while (begin < end && (*begin == ' ' || *begin == '\n' || *begin == '\r' || *begin == '\t')) {
        ++begin;
    }
    while (end > begin &&
           (end[-1] == ' ' || end[-1] == '\n' || end[-1] == '\r' || end[-1] == '\t')) {
        --end;
    }
    auto [parsed, error] = std::from_chars(begin, end, value);
    return error == std::errc() && parsed == end ? value : Unknown;
}

int Platform::Current() {
    if (current < 0) {
        current = Read();
    }
    return current;
}

void Platform::ReloadCurrentPlatformFile() {
    int previous = current;
    current = Read();
    if (previous != current) {
        platformChanged().Raise(current);
    }
}

std::string Platform::GetPlatformName(int platform) {
    static constexpr const char* names[] = {
        "iOS",       "tvOS",    "Android",   "Amazon",
        "WSAPlayer", "Unknown", "macOS",     "WindowsStandalone",
        "Linux",     "WebGL",   "SamsungTV", "Nintendo Switch"};
    if (platform >= 1 && platform <= 12) {
        return names[platform - 1];
    }
    return "Unknown";
}

}  // namespace framework

/*
 * Turns a link request into a desktop action. LinuxLinks::OpenURL records the request, lets
 * DesktopLink translate or refuse it, then either logs the result or passes it to Launch, which
 * starts xdg-open as a child process. The static Links methods reach the same path through the
 * current device.
 */
#include "platform/device/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/device/Device.h"
#include "platform/engine/Console.h"

extern char** environ;

namespace device {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The prefix must already be lower case, since the text alone is folded. The cast matters
        // because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// 0, or the error number of a failed start.
int Launch(const std::string& url) {
    // posix_spawnp takes writable char pointers, so both strings are copied into locals first.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ)) {
        return failed;
    }
    // Reaped off the main thread, so the browser's start never holds up a frame.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay a zombie until the game exits.
        waitpid(pid, &status, 0);
    }).detach();
    return 0;
}

}  // namespace

std::optional<std::string> LinuxLinks::DesktopLink(std::string_view url) {
    if (StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://")) {
        return std::string(url);
    }
    constexpr std::string_view storeLink = "market://details?";
    constexpr std::string_view id = "id=";
    if (StartsWithIgnoringCase(url, storeLink)) {
        const std::string_view query = url.substr(storeLink.size());
        if (query.size() > id.size() && query.substr(0, id.size()) == id &&
            query[id.size()] != '&') {
            return std::string(StoreWebPage) + std::string(query);
        }
    }
    return std::nullopt;
}

void LinuxLinks::OpenURL(std::string_view url) {
    // Recorded before the check, so refused links are in openedUrls too.
    openedUrls.emplace_back(url);
    const std::optional<std::string> link = DesktopLink(url);
    if (!link) {
        engine::Console::LogWarning("Links :: OpenURL :: refused \"" + std::string(url) +
                                    "\": only http, https and store links open on this system");
        return;
    }
    if (!launch_) {
        engine::Console::Log("open link: " + *link);
        return;
    }
    if (const int failed = Launch(*link)) {
        engine::Console::LogWarning("could not start xdg-open for " + *link + ": " +
                                    std::strerror(failed));
    } else {
        launchedUrls.push_back(*link);
    }
}

void Links::OpenURL(std::string_view url) {
    Device::Current().links().OpenURL(url);
}

void Links::OpenStorePage(std::string_view package) {
    OpenURL("market://details?id=" + std::string(package));
}

void Links::OpenWifiSettings() {
    Device::Current().links().OpenWifiSettings();
}

}  // namespace device

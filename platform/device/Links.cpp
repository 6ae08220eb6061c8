#include "platform/device/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/device/Device.h"
#include "platform/engine/Console.h"

extern char** environ;

namespace device {
namespace {

bool IsWebLink(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reaped off the main thread, so the browser's start never holds up a frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

void LinuxLinks::OpenURL(std::string_view url) {
    openedUrls.emplace_back(url);
    if (!launch_ || !IsWebLink(url)) {
        engine::Console::Log("open link: " + std::string(url));
        return;
    }
    if (Launch(std::string(url))) {
        launchedUrls.emplace_back(url);
    } else {
        engine::Console::LogWarning("could not start xdg-open for " + std::string(url) + ": " +
                                    std::strerror(errno));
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

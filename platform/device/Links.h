#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {

// Hands links and settings screens to the system.
class ILinks {
public:
    virtual ~ILinks() = default;
    virtual void OpenURL(std::string_view url) = 0;
    virtual void OpenWifiSettings() = 0;
};

// Records every request. With a window, http and https links open in the desktop's browser
// through xdg-open, started directly (never through a shell, so a link cannot run commands);
// other schemes (market:, app links) have nothing to open them on a desktop and are only
// logged. Batch runs launch nothing.
class LinuxLinks final : public ILinks {
public:
    explicit LinuxLinks(bool launch) : launch_(launch) {}

    void OpenURL(std::string_view url) override;
    void OpenWifiSettings() override { wifiSettingsOpened++; }

    std::vector<std::string> openedUrls;
    int wifiSettingsOpened = 0;
    // Links actually handed to xdg-open.
    std::vector<std::string> launchedUrls;

private:
    bool launch_;
};

class Links {
public:
    static void OpenURL(std::string_view url);
    // The store's page of an app ("market://details?id=" + package).
    static void OpenStorePage(std::string_view package);
    static void OpenWifiSettings();
};

}  // namespace device

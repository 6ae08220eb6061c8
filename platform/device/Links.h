#pragma once

#include <optional>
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
// through xdg-open, started directly (never through a shell, so a link cannot run commands), and
// a store link opens as the store's web page of the app. Other schemes (the social apps' links,
// say) have nothing to open them on a desktop: they are refused with a warning. Batch runs
// launch nothing and log what a window would open.
class LinuxLinks final : public ILinks {
public:
    // The store's web page of an app, in front of the store link's query ("id=...").
    static constexpr std::string_view StoreWebPage = "https://play.google.com/store/apps/details?";

    explicit LinuxLinks(bool launch) : launch_(launch) {}

    // What the desktop opens for a link: an http or https link as it is, a store link
    // ("market://details?id=..." with an id) as the store's web page; nothing for the rest.
    static std::optional<std::string> DesktopLink(std::string_view url);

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

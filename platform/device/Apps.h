#pragma once

#include <set>
#include <string>
#include <string_view>

namespace device {

// Whether another app is on the device (by package name).
class IApps {
public:
    virtual ~IApps() = default;
    virtual bool IsAppInstalled(std::string_view package) = 0;
};

// No phone apps live on a desktop: none is installed unless a test installs it.
class LinuxApps final : public IApps {
public:
    bool IsAppInstalled(std::string_view package) override {
        return installed.contains(std::string(package));
    }
    std::set<std::string> installed;
};

class Apps {
public:
    static bool IsAppInstalled(std::string_view package);
};

}  // namespace device

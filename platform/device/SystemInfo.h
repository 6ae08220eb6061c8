#pragma once

#include <optional>
#include <string>

namespace device {

// What the operating system says about itself and the machine.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    virtual std::string operatingSystem() = 0;
    virtual int systemMemorySize() = 0;  // MB
};

// Reads /etc/os-release, uname and the page count; tests script either answer.
class LinuxSystemInfo final : public ISystemInfo {
public:
    std::string operatingSystem() override;
    int systemMemorySize() override;

    std::optional<std::string> scriptedOperatingSystem;
    std::optional<int> scriptedMemorySize;
};

class SystemInfo {
public:
    static std::string operatingSystem();
    static int systemMemorySize();
};

}  // namespace device

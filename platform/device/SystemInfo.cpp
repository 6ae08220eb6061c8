/*
 * Describes the system and its memory. A scripted answer, when set, is returned before the system
 * is asked; otherwise the values are read anew on each call.
 */
#include "platform/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "platform/device/Device.h"

namespace device {
namespace {

std::string PrettyName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". A value in double quotes loses them; an unquoted
            // one is kept as it is.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    // Reached when the file cannot be opened or has no such line.
    return "Linux";
}

}  // namespace

std::string LinuxSystemInfo::operatingSystem() {
    if (scriptedOperatingSystem) {
        return *scriptedOperatingSystem;
    }
    std::string description = PrettyName();
    utsname name{};
    // If uname fails, the name from os-release stands alone.
    if (uname(&name) == 0) {
        description += std::string(" (") + name.sysname + " " + name.release + ")";
    }
    return description;
}

int LinuxSystemInfo::systemMemorySize() {
    if (scriptedMemorySize) {
        return *scriptedMemorySize;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf reports failure as -1, which becomes 0 MB here.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Multiplied as long long before dividing: 4194304 pages of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemInfo::operatingSystem() {
    return Device::Current().systemInfo().operatingSystem();
}
int SystemInfo::systemMemorySize() {
    return Device::Current().systemInfo().systemMemorySize();
}

}  // namespace device

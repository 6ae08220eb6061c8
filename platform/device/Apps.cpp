/*
 * Answers from the installed IApps service of the current device.
 */
#include "platform/device/Apps.h"

#include "platform/device/Device.h"

namespace device {

bool Apps::IsAppInstalled(std::string_view package) {
    return Device::Current().apps().IsAppInstalled(package);
}

}  // namespace device

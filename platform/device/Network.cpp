/*
 * Asks the current device's network service for its reachability.
 */
#include "platform/device/Network.h"

#include "platform/device/Device.h"

namespace device {

NetworkReachability Network::internetReachability() {
    return Device::Current().network().reachability();
}

}  // namespace device

/*
 * Forwards haptic calls to the current device's service; the Linux one plays nothing and appends
 * each pulse to a list.
 */
#include "platform/device/Haptics.h"

#include "platform/device/Device.h"
#include "platform/engine/Time.h"

namespace device {

void LinuxHaptics::Impact(ImpactStrength strength) {
    pulses.push_back(Pulse{strength, engine::Time::time()});
}

bool Haptics::IsSupported() {
    return Device::Current().haptics().IsSupported();
}
void Haptics::Impact(ImpactStrength strength) {
    Device::Current().haptics().Impact(strength);
}

}  // namespace device

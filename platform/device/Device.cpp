#include "platform/device/Device.h"

#include "platform/engine/EngineLocal.h"

namespace device {

// In batch mode LinuxLinks gets false, so links are logged instead of launched.
Device::Device(engine::Engine& engine)
    : systemInfo_(std::make_unique<LinuxSystemInfo>()),
      locale_(std::make_unique<LinuxLocale>()),
      network_(std::make_unique<LinuxNetwork>()),
      screen_(std::make_unique<LinuxScreen>()),
      links_(std::make_unique<LinuxLinks>(!engine.options().batchMode)),
      apps_(std::make_unique<LinuxApps>()),
      haptics_(std::make_unique<LinuxHaptics>()) {}

Device& Device::Current() {
    return engine::EngineLocal<Device>::Get();
}

}  // namespace device

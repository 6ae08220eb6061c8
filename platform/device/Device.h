/*
 * Holds one owned implementation per device service and hands it out as an interface reference.
 * The static facades (Haptics, Links, Screen and so on) go through Device::Current() on each call,
 * so a service swapped in with Install answers the very next call. StandIn goes the other way,
 * from the installed interface back to the concrete Linux class, whose extra members tests use to
 * script answers and read records.
 */
#pragma once

#include <memory>

#include "platform/device/Apps.h"
#include "platform/device/Haptics.h"
#include "platform/device/Links.h"
#include "platform/device/Locale.h"
#include "platform/device/Network.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Engine.h"

namespace device {

// The running engine's device services: the Linux stand-ins unless something installs others
// (the window installs its screen). Tests reach a stand-in with StandIn<LinuxHaptics>() and so on.
class Device {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;

    explicit Device(engine::Engine& engine);
    static Device& Current();
    // Nothing to do per frame: the services work when they are called.
    void OnFrame() {}

    ISystemInfo& systemInfo() { return *systemInfo_; }
    ILocale& locale() { return *locale_; }
    INetwork& network() { return *network_; }
    IScreen& screen() { return *screen_; }
    ILinks& links() { return *links_; }
    IApps& apps() { return *apps_; }
    IHaptics& haptics() { return *haptics_; }

    // The argument's interface type picks the overload. The old service is destroyed at once, so a
    // reference taken earlier from an accessor or StandIn dangles. The pointer must not be null,
    // because the accessors dereference it unchecked.
    void Install(std::unique_ptr<ISystemInfo> service) { systemInfo_ = std::move(service); }
    void Install(std::unique_ptr<ILocale> service) { locale_ = std::move(service); }
    void Install(std::unique_ptr<INetwork> service) { network_ = std::move(service); }
    void Install(std::unique_ptr<IScreen> service) { screen_ = std::move(service); }
    void Install(std::unique_ptr<ILinks> service) { links_ = std::move(service); }
    void Install(std::unique_ptr<IApps> service) { apps_ = std::move(service); }
    void Install(std::unique_ptr<IHaptics> service) { haptics_ = std::move(service); }

private:
    std::unique_ptr<ISystemInfo> systemInfo_;
    std::unique_ptr<ILocale> locale_;
    std::unique_ptr<INetwork> network_;
    std::unique_ptr<IScreen> screen_;
    std::unique_ptr<ILinks> links_;
    std::unique_ptr<IApps> apps_;
    std::unique_ptr<IHaptics> haptics_;
};

// The installed service as its Linux stand-in; throws std::bad_cast when another is installed.
template <class T>
T& StandIn();

template <>
inline LinuxSystemInfo& StandIn() {
    return dynamic_cast<LinuxSystemInfo&>(Device::Current().systemInfo());
}
template <>
inline LinuxLocale& StandIn() {
    return dynamic_cast<LinuxLocale&>(Device::Current().locale());
}
template <>
inline LinuxNetwork& StandIn() {
    return dynamic_cast<LinuxNetwork&>(Device::Current().network());
}
template <>
inline LinuxScreen& StandIn() {
    return dynamic_cast<LinuxScreen&>(Device::Current().screen());
}
template <>
inline LinuxLinks& StandIn() {
    return dynamic_cast<LinuxLinks&>(Device::Current().links());
}
template <>
inline LinuxApps& StandIn() {
    return dynamic_cast<LinuxApps&>(Device::Current().apps());
}
template <>
inline LinuxHaptics& StandIn() {
    return dynamic_cast<LinuxHaptics&>(Device::Current().haptics());
}

}  // namespace device

/*
 * Reads size and density from the current device's screen; the sleep setting is read from the
 * engine.
 */
#include "platform/device/Screen.h"

#include "platform/device/Device.h"
#include "platform/engine/Application.h"

namespace device {

int Screen::width() {
    return Device::Current().screen().width();
}
int Screen::height() {
    return Device::Current().screen().height();
}
float Screen::dpi() {
    return Device::Current().screen().dpi();
}
int Screen::sleepTimeout() {
    return engine::Application::sleepTimeout();
}

void Screen::SetSleepTimeout(int timeout) {
    // IScreen has no getter for the timeout, so the engine keeps the value that sleepTimeout()
    // returns.
    engine::Application::SetSleepTimeout(timeout);
    Device::Current().screen().SetSleepTimeout(timeout);
}

}  // namespace device

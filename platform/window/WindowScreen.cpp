#include "platform/window/WindowScreen.h"

#include "platform/engine/Application.h"
#include "platform/window/Window.h"

namespace window {

int WindowScreen::width() {
    return window_.pixelWidth();
}

int WindowScreen::height() {
    return window_.pixelHeight();
}

float WindowScreen::dpi() {
    return window_.dpi();
}

void WindowScreen::SetSleepTimeout(int timeout) {
    // A phone's timeout in seconds has no desktop counterpart: the desktop's own idle time
    // applies then, as it does for the system setting.
    window_.AllowScreenSaver(timeout != engine::SleepTimeout::NeverSleep);
}

}  // namespace window

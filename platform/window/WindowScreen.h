#pragma once

#include "platform/device/Screen.h"

namespace window {

class Window;

// The device's screen while the game plays in a window: the window's size in pixels, the
// display's density, and screen sleep as the screen saver (held off while the game asks
// never to sleep, the desktop's own setting otherwise).
class WindowScreen final : public device::IScreen {
public:
    explicit WindowScreen(Window& window) : window_(window) {}
    int width() override;
    int height() override;
    float dpi() override;
    void SetSleepTimeout(int timeout) override;

private:
    Window& window_;
};

}  // namespace window

#pragma once

#include <vector>

namespace device {

// The display the game draws on, and whether it may dim while nobody touches it.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int width() = 0;   // pixels
    virtual int height() = 0;  // pixels
    virtual float dpi() = 0;
    // engine::SleepTimeout values, or seconds.
    virtual void SetSleepTimeout(int timeout) = 0;
};

// A portrait phone-sized screen until the window (or a test) says otherwise; remembers every
// screen-sleep setting it was given.
class LinuxScreen final : public IScreen {
public:
    int width() override { return widthPixels; }
    int height() override { return heightPixels; }
    float dpi() override { return dotsPerInch; }
    void SetSleepTimeout(int timeout) override { sleepTimeouts.push_back(timeout); }

    int widthPixels = 1080;
    int heightPixels = 1920;
    float dotsPerInch = 420;
    std::vector<int> sleepTimeouts;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static int sleepTimeout();
    // Also the engine's value (engine::Application::sleepTimeout).
    static void SetSleepTimeout(int timeout);
};

}  // namespace device

#pragma once

#include <functional>

#include "platform/input/SdlInput.h"

namespace engine {
class Engine;
}

namespace app {

// What the window's comings and goings mean to the game, as on a phone: losing and regaining
// focus are the focus callbacks; minimising and restoring are the pause callbacks (and the
// sound goes quiet meanwhile); closing pauses the game unless it is paused already, quits it
// and saves the settings store, once.
class WindowLifecycle {
public:
    // `silence` mutes or unmutes the sound device (the game's own pause stays the game's).
    WindowLifecycle(engine::Engine& engine, std::function<void(bool)> silence)
        : engine_(engine), silence_(std::move(silence)) {}

    // Takes the notices about focus, minimising and closing; ignores the rest.
    void Handle(input::SdlInput::Notice notice);
    void Close();
    bool minimized() const { return minimized_; }
    bool closed() const { return closed_; }

private:
    void SetMinimized(bool minimized);

    engine::Engine& engine_;
    std::function<void(bool)> silence_;
    bool minimized_ = false;
    bool closed_ = false;
};

}  // namespace app

#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/WindowLifecycle.h"
#include "platform/input/SdlInput.h"
#include "platform/window/Window.h"

namespace audio {
class SdlAudioBackEnd;
}
namespace engine {
class Engine;
}

namespace app {

// The game played in a window: while a session lives, the engine draws into the window,
// reads the mouse, touches and keys from it, sizes its screen by it and plays its sounds on
// the audio device (or silently, said once, when there is none). The window's life maps onto
// a phone app's: losing focus is the focus callback; minimising is the pause callback, and
// frames stop until the window comes back; closing is pause, then quit, with progress saved.
// One frame: PumpEvents, the engine's tick, Present, then WaitForNextFrame.
class WindowSession {
public:
    WindowSession(engine::Engine& engine, std::unique_ptr<window::Window> window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Takes every queued event; while minimised, waits (without spinning) until the window
    // is back or closed.
    void PumpEvents();
    // The window was closed: the pause and quit callbacks have run and progress is saved.
    bool closed() const { return lifecycle_.closed(); }
    // Closes as the window's close button does.
    void Close();
    void Present();
    // Sleeps until the next frame is due at the engine's target frame rate (a display that
    // waits for its refresh has paced the frame already).
    void WaitForNextFrame();

    window::Window& window() { return *window_; }
    bool audible() const { return audio_ != nullptr; }

private:
    void Handle(input::SdlInput::Notice notice);
    void Resize();

    engine::Engine& engine_;
    std::unique_ptr<window::Window> window_;
    input::SdlInput input_;
    audio::SdlAudioBackEnd* audio_ = nullptr;
    WindowLifecycle lifecycle_;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace app

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL2/SDL_events.h>

struct SDL_Window;

namespace window {

struct SdlLibrary;

struct WindowOptions {
    int width = 1280;  // points
    int height = 720;
    std::string title = "Airtime";
};

// The game's window: SDL2's video on whatever display the environment names (X11 or Wayland),
// resizable, with an OpenGL 3.3 core context that is current on the main thread from Open on
// and swaps with the display's refresh where the display can wait for it. Knows nothing of the
// engine; the app connects it to the renderer, the input and the screen.
class Window {
public:
    // Null with `error` saying why (no SDL, no display, no OpenGL 3.3).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // True when the environment names a display to open a window on.
    static bool DisplayNamed();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const SdlLibrary& sdl() const { return sdl_; }
    std::uint32_t id() const;
    void MakeCurrent();
    // Shows the frame drawn into the default framebuffer.
    void Swap();
    // Whether Swap waits for the display (false: the caller paces the frames itself).
    bool vsync() const { return vsync_; }

    // Sizes as of the last RefreshSize: the window's own points and its pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void RefreshSize();
    float dpi() const;

    bool PollEvent(SDL_Event& event);
    // Waits up to `milliseconds` for an event; false when none came.
    bool WaitEvent(SDL_Event& event, int milliseconds);
    // Queues an event as if the system had sent it.
    bool PushEvent(SDL_Event& event);
    // The screen saver and display sleep: allowed, or held off while the game wants the screen
    // on.
    void AllowScreenSaver(bool allowed);

    const std::string& description() const { return description_; }

private:
    explicit Window(const SdlLibrary& sdl) : sdl_(sdl) {}

    const SdlLibrary& sdl_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::string description_;
};

}  // namespace window

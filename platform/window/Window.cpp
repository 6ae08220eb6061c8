/*
 * Opens a resizable SDL window with an OpenGL 3.3 core context and gives the caller its events,
 * sizes and buffer swaps. Window::Open goes step by step and returns null with `error` filled when
 * a step it needs fails; because the Window object exists before its SDL window and context do,
 * its destructor undoes whatever had been made. SDL is called through the SdlLibrary table, which
 * Open loads first.
 */
#include "platform/window/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/window/SdlLibrary.h"
#include "platform/window/SystemLibraryAllocations.h"

namespace window {

namespace {

std::string SdlError(const SdlLibrary& sdl, const char* what) {
    const char* why = sdl.SDL_GetError();
    return std::string(what) +
           " failed: " + (why != nullptr && *why != 0 ? why : "no reason given");
}

// A variable set to an empty string counts as unset.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != 0;
}

}  // namespace

bool Window::DisplayNamed() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!DisplayNamed()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    const SdlLibrary* sdl = SdlLibrary::Load(error);
    if (sdl == nullptr) {
        return nullptr;
    }
    // The game decides when the screen may sleep (runs keep it awake); SDL would otherwise hold
    // the screen saver off for as long as the window is open.
    sdl->SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A touch is a touch: no made-up mouse presses from fingers, nor fingers from the mouse.
    sdl->SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl->SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Declared before `window`, so on the failure paths it outlives it and also covers the
    // clean-up done there.
    const SystemLibraryAllocations opening;
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError(*sdl, "SDL's video start");
        return nullptr;
    }
    // Created only after the subsystems have started, since the destructor always stops them.
    std::unique_ptr<Window> window(new Window(*sdl));
    // SDL uses these attributes when it creates the window and the context, so they come before
    // both.
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl->SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl->SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl->SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    sdl->SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    window->window_ = sdl->SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        error = SdlError(*sdl, "SDL_CreateWindow");
        return nullptr;
    }
    sdl->SDL_SetWindowMinimumSize(window->window_, 160, 160);
    window->context_ = sdl->SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = SdlError(*sdl, "creating an OpenGL 3.3 core context");
        return nullptr;
    }
    window->MakeCurrent();
    // epoxy reads the context current on this thread, hence MakeCurrent first; it reports major
    // times ten plus minor, so 3.3 is 33 and 4.1 is 41.
    if (epoxy_gl_version() < 33) {
        error = "the window's OpenGL context is older than 3.3";
        return nullptr;
    }
    // Adaptive sync first, then plain vsync; a display that can do neither leaves the pacing
    // to the caller.
    window->vsync_ = sdl->SDL_GL_SetSwapInterval(-1) == 0 || sdl->SDL_GL_SetSwapInterval(1) == 0;
    window->RefreshSize();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* driver = sdl->SDL_GetCurrentVideoDriver();
    window->description_ = std::string(renderer != nullptr ? renderer : "?") + ", OpenGL " +
                           (version != nullptr ? version : "?") + ", SDL video " +
                           (driver != nullptr ? driver : "?");
    return window;
}

Window::~Window() {
    // The context is released from the thread and deleted before the window it was made for.
    // Either can be null when Open gave up early.
    if (context_ != nullptr) {
        sdl_.SDL_GL_MakeCurrent(window_, nullptr);
        sdl_.SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        sdl_.SDL_DestroyWindow(window_);
    }
    sdl_.SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint32_t Window::id() const {
    return sdl_.SDL_GetWindowID(window_);
}

void Window::MakeCurrent() {
    sdl_.SDL_GL_MakeCurrent(window_, context_);
}

void Window::Swap() {
    sdl_.SDL_GL_SwapWindow(window_);
}

// The first size is in window units, the second in pixels; on a high-DPI display a window of 800
// by 600 may have 1600 by 1200 pixels. Open calls this once, so a later resize needs another call.
void Window::RefreshSize() {
    sdl_.SDL_GetWindowSize(window_, &width_, &height_);
    sdl_.SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
}

float Window::dpi() const {
    float diagonal = 0;
    const int display = sdl_.SDL_GetWindowDisplayIndex(window_);
    // A negative display index, a failed query or a zero reading all fall through to the default.
    if (display >= 0 && sdl_.SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0) {
        return diagonal;
    }
    // What desktop displays report when they report nothing better.
    return 96;
}

bool Window::PollEvent(SDL_Event& event) {
    return sdl_.SDL_PollEvent(&event) == 1;
}

// False when the time runs out with no event.
bool Window::WaitEvent(SDL_Event& event, int milliseconds) {
    return sdl_.SDL_WaitEventTimeout(&event, milliseconds) == 1;
}

bool Window::PushEvent(SDL_Event& event) {
    // SDL gives 1 for a queued event, 0 for one that was filtered out and a negative value on
    // error; the last two both come back as false.
    return sdl_.SDL_PushEvent(&event) == 1;
}

void Window::AllowScreenSaver(bool allowed) {
    if (allowed) {
        sdl_.SDL_EnableScreenSaver();
    } else {
        sdl_.SDL_DisableScreenSaver();
    }
}

}  // namespace window

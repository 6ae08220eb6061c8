#pragma once

#include <string>

#include <SDL2/SDL.h>

namespace window {

// The SDL2 calls the window, its input and its sound use, taken from the shared library when
// the first of them is needed. Nothing links against SDL, so a headless run never loads it (nor
// the display and GL libraries SDL pulls in), and a machine without SDL still runs headless.
#define AIRTIME_SDL_FUNCTIONS(X) \
    X(SDL_Init)                  \
    X(SDL_InitSubSystem)         \
    X(SDL_QuitSubSystem)         \
    X(SDL_Quit)                  \
    X(SDL_GetError)              \
    X(SDL_SetHint)               \
    X(SDL_CreateWindow)          \
    X(SDL_DestroyWindow)         \
    X(SDL_GetWindowID)           \
    X(SDL_GetWindowFlags)        \
    X(SDL_GetWindowSize)         \
    X(SDL_SetWindowMinimumSize)  \
    X(SDL_GetDisplayDPI)         \
    X(SDL_GetWindowDisplayIndex) \
    X(SDL_GL_SetAttribute)       \
    X(SDL_GL_CreateContext)      \
    X(SDL_GL_DeleteContext)      \
    X(SDL_GL_MakeCurrent)        \
    X(SDL_GL_SetSwapInterval)    \
    X(SDL_GL_SwapWindow)         \
    X(SDL_GL_GetDrawableSize)    \
    X(SDL_PollEvent)             \
    X(SDL_WaitEventTimeout)      \
    X(SDL_PushEvent)             \
    X(SDL_DisableScreenSaver)    \
    X(SDL_EnableScreenSaver)     \
    X(SDL_OpenAudioDevice)       \
    X(SDL_CloseAudioDevice)      \
    X(SDL_PauseAudioDevice)      \
    X(SDL_LockAudioDevice)       \
    X(SDL_UnlockAudioDevice)     \
    X(SDL_GetCurrentVideoDriver) \
    X(SDL_GetCurrentAudioDriver)

struct SdlLibrary {
#define AIRTIME_SDL_POINTER(name) decltype(&::name) name = nullptr;
    AIRTIME_SDL_FUNCTIONS(AIRTIME_SDL_POINTER)
#undef AIRTIME_SDL_POINTER

    // The process's one copy, loaded on the first call; null with `error` saying what is
    // missing (the library, or one of its calls). Main thread only.
    static const SdlLibrary* Load(std::string& error);
};

}  // namespace window

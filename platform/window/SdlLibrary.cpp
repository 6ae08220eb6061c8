/*
 * Opens SDL2 at run time and looks up each function in the list, building a table of pointers.
 * Both outcomes are remembered: after a success or a failure, later calls give the same answer
 * without trying again.
 */
#include "platform/window/SdlLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace window {

namespace {

// Debian's libsdl2-2.0-0 names it so; the unversioned name exists only with the -dev package.
constexpr const char* kLibraryNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};

}  // namespace

const SdlLibrary* SdlLibrary::Load(std::string& error) {
    static std::unique_ptr<SdlLibrary> loaded;
    static std::string failure;
    if (loaded != nullptr) {
        return loaded.get();
    }
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    void* handle = nullptr;
    for (const char* name : kLibraryNames) {
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr) {
            break;
        }
    }
    if (handle == nullptr) {
        // dlerror describes the most recent failure, so the message is about the last name tried.
        const char* why = dlerror();
        failure = std::string("SDL2 is not installed (libsdl2-2.0-0): ") +
                  (why != nullptr ? why : "not found");
        error = failure;
        return nullptr;
    }
    auto library = std::make_unique<SdlLibrary>();
// Runs once for each name in AIRTIME_SDL_FUNCTIONS and returns from Load at the first symbol not
// found. `loaded` is set only after the whole list, so callers get a table with no null entries.
#define AIRTIME_SDL_RESOLVE(name)                                                     \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));        \
    if (library->name == nullptr) {                                                   \
        failure = "the SDL2 library lacks " #name " (SDL 2.0.18 or later is needed)"; \
        error = failure;                                                              \
        return nullptr;                                                               \
    }
    AIRTIME_SDL_FUNCTIONS(AIRTIME_SDL_RESOLVE)
#undef AIRTIME_SDL_RESOLVE
    // The library stays loaded for the process: SDL keeps threads and handlers of its own.
    loaded = std::move(library);
    return loaded.get();
}

}  // namespace window

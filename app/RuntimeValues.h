#pragma once

namespace engine {
class Engine;
}

namespace app {

// Before the first scene loads, copies the engine's folders and batch flag into the framework's
// Application (worker threads read them there) and reads the build's platform number from its
// text resource "Core/BuildDefines/platformInfo".
void InstallRuntimeValues(engine::Engine& engine);

}  // namespace app

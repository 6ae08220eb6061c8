#pragma once

namespace engine {
class Engine;
}

namespace app {

// Fills the framework's type registry (once per process) and has the engine start the service
// host right after the first scene, reporting the outcome in one line on standard error.
void InstallFrameworkBootstrap(engine::Engine& engine);

}  // namespace app

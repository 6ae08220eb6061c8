/*
 * Hands engine values to the framework from one hook that runs before the first scene, so the
 * framework can use its own copies.
 */
#include "app/RuntimeValues.h"

#include "framework/utility/Application.h"
#include "framework/utility/Platform.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace app {

void InstallRuntimeValues(engine::Engine& engine) {
    engine.AddLoadHook(engine::LoadHookTime::BeforeFirstScene, [] {
        framework::Application::CacheRuntimeValues(
            {engine::Application::dataPath(), engine::Application::persistentDataPath(),
             engine::Application::temporaryCachePath(), engine::Application::streamingAssetsPath(),
             engine::Application::isBatchMode()});
        // Set before the reload below, because the platform file is a text resource and is read
        // through this reader.
        framework::Platform::SetResourceReader(
            [](std::string_view path) { return engine::Resources::LoadText(path); });
        // Read now, so that no thread asks the engine for it later.
        framework::Platform::ReloadCurrentPlatformFile();
    });
}

}  // namespace app

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TypeRegistration.h"
#include "framework/utility/Application.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto line = app::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "airtime: %s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (line->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (!line->headless) {
        std::fprintf(stderr, "airtime: this build has no window yet; running headless\n");
    }

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    try {
        engine::EngineOptions options;
        options.batchMode = true;
        options.virtualClock = true;
        options.dataDir = line->dataDir;
        options.assetsDir = line->assetsDir;
        options.startUnixTime = line->startTime;
        engine::Engine engine(options);
        app::RegisterAllTypes(engine.registry());
        // Worker threads read the folders from the framework's copy, made before any scene.
        engine.AddLoadHook(engine::LoadHookTime::BeforeFirstScene, [] {
            framework::Application::CacheRuntimeValues(
                {engine::Application::dataPath(), engine::Application::persistentDataPath(),
                 engine::Application::temporaryCachePath(),
                 engine::Application::streamingAssetsPath(), engine::Application::isBatchMode()});
        });

        auto load = engine.scenes().Load(line->scene, engine::LoadSceneMode::Single);
        long long frame = 0;
        while (!stopRequested && !engine.quitRequested()) {
            if (line->frames && frame >= *line->frames) {
                break;
            }
            if (line->seconds && engine.time().time >= *line->seconds) {
                break;
            }
            engine.Tick();
            ++frame;
            if (load->isDone() && !load->succeeded()) {
                std::fprintf(stderr, "airtime: %s\n", load->error().c_str());
                return 2;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "airtime: %s\n", e.what());
        return 2;
    }
    return 0;
}

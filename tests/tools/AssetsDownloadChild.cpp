// A process that downloads into the assets cache without end, for the test that kills it at
// random moments: it starts the framework on the given folders, then keeps downloading,
// replacing and deleting a few temporary files and one configured resource, and writes one
// line to standard output whenever a download ends.
//
//     airtime_assets_download_child <data folder> <assets folder> <server URL>

#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "content/ContentRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/ThreadUtility.h"
#include "framework/utility/Application.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace {

void Report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <assets folder> <server URL>\n", argv[0]);
        return 2;
    }
    const std::string server = argv[3];
    engine::EngineOptions options;
    options.dataDir = argv[1];
    options.assetsDir = argv[2];
    options.batchMode = true;
    options.virtualClock = true;
    options.startUnixTime = 1'700'000'000.0;
    engine::Engine engine(options);

    framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    framework::RegisterFrameworkTypes(registry);
    content::RegisterContentTypes(registry);
    registry.Seal();
    framework::ThreadUtility::SetMainThreadId();
    framework::Application::CacheRuntimeValues(
        {engine::Application::dataPath(), engine::Application::persistentDataPath(),
         engine::Application::temporaryCachePath(), engine::Application::streamingAssetsPath(),
         engine::Application::isBatchMode()});
    framework::Core::Bootstrap();
    framework::IAssetsService* assets = framework::Core::Assets();
    if (assets == nullptr) {
        std::fprintf(stderr, "the assets service did not start\n");
        return 1;
    }
    Report("started");

    // As the test expects them.
    const std::vector<std::string> urls = {
        server + "/trickle/a.mp4?type=video/mp4",
        server + "/trickle/b.png?type=image/png",
        server + "/trickle/c.bin",
        server + "/trickle/d.html?type=text/html",
    };
    // One slot per temporary file and one for the configured resource; busy while downloading.
    const std::size_t resource = urls.size();
    std::vector<bool> busy(urls.size() + 1, false);
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    // A file served from the cache ends inside the call and is not reported.
    auto ended = [&busy](std::size_t slot, const char* what) {
        return [&busy, slot, what](const std::shared_ptr<framework::IAssetFileDownloadRequest>&) {
            if (busy[slot]) {
                busy[slot] = false;
                Report(what);
            }
        };
    };
    while (true) {
        for (std::size_t i = 0; i < urls.size(); ++i) {
            if (busy[i]) {
                continue;
            }
            if (random() % 2 == 0) {
                assets->DeleteTemporaryResource(urls[i]);
            }
            auto request = assets->DownloadTemporaryResource(urls[i], 1, {}, ended(i, "done"),
                                                             ended(i, "failed"));
            busy[i] = !request->IsDone();
        }
        if (!busy[resource]) {
            if (random() % 2 == 0) {
                assets->DeleteCachedResource("clip");
            }
            auto request =
                assets->DownloadResource("clip", framework::IAssetsService::ProgressCallback{},
                                         ended(resource, "done"), ended(resource, "failed"));
            busy[resource] = !request->IsDone();
        }
        engine.Tick();
        std::this_thread::yield();
    }
}

// Configuration patches from outside: applied to a fresh copy of a configuration with live typed
// nodes, once for the session and once stored. A patch that is refused leaves the configuration
// as it was.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/FrameworkRegistration.h"
#include "framework/config/ConfigTools.h"
#include "framework/config/DiagnosticsConfig.h"
#include "framework/config/PluginsRemoteHandlerConfig.h"
#include "framework/files/FileUtility.h"
#include "framework/json/Json.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utility/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace {

// The two raw literals join into one JSON object. It offers a patch a number, a list holding an
// object, both nodes fetched as typed ones below, and a null three levels under "deep".
constexpr const char* BaseConfig =
    R"({"x":0,"list":[1,{"a":2}],"diagnostics":{"throwExceptions":true},)"
    R"("PluginsRemoteHandlerConfig":{"coreDiffKey":"KEY"},"deep":{"a":{"b":{"c":null}}}})";

// Held at file scope so that the engine outlives the setup call and serves each input.
std::unique_ptr<engine::Engine> running;

}  // namespace

// Runs once, before the first input. The process id in the folder name keeps processes running
// side by side from sharing stored patches.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetEcho(false);
    auto folder = std::filesystem::temp_directory_path() /
                  ("airtime-fuzz-patch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::EngineOptions options;
    options.dataDir = folder;
    options.assetsDir = folder;
    running = std::make_unique<engine::Engine>(options);
    framework::RegisterFrameworkTypes(framework::ReflectionUtility::Registry());
    framework::Application::CacheRuntimeValues(
        {folder.string(), folder.string(), folder.string(), folder.string(), true});
    return 0;
}

// Aborting is how a broken rule is reported; a refused patch with unchanged text is a normal
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace framework;
    std::string_view patch(reinterpret_cast<const char*>(data), size);
    // Each mode parses its own tree, so what the session pass changed in its configuration is not
    // carried into the stored pass.
    for (bool permanent : {false, true}) {
        auto config = Config::FromTree(*Json::GetPropertyTreeFromJson(BaseConfig));
        // Both typed nodes are fetched before the text is taken, so any effect of fetching them is
        // already part of the baseline.
        auto diagnostics = config->GetConfigNode<DiagnosticsConfig>();
        auto plugins = config->GetConfigNode<PluginsRemoteHandlerConfig>();
        std::string before = Json::GetJsonFromPropertyTree(*config);
        // The text is compared only after a refusal; an accepted patch may change anything.
        if (!ConfigTools::ApplyPatch(*config, patch, permanent) &&
            Json::GetJsonFromPropertyTree(*config) != before) {
            std::abort();
        }
        // The text is dropped: the point is that the patched tree can still be written.
        Json::GetJsonFromPropertyTree(*config);
    }
    // Clears the stored patch files and keys so that the next input does not start from this one's
    // leftovers.
    FileUtility::DeleteFile(ConfigTools::LastPatchFilename, TargetDirectory::PersistentDataPath);
    FileUtility::DeleteFile(ConfigTools::LastCounterPatchFilename,
                            TargetDirectory::PersistentDataPath);
    engine::Settings().DeleteKey(ConfigTools::LastPatchIdKey);
    engine::Settings().DeleteKey(ConfigTools::PatchedConfigHashKey);
    return 0;
}

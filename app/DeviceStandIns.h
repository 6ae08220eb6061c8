#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The device's Java side for this engine: defines the stand-ins' classes and applies the
// sections of the stand-in script that are theirs, when the script exists (the packaged
// assets/sdk/standins.json answers everything a player would, so a headless run is never left
// waiting), then has the engine read the device's locale before the first scene. False with
// `error` when the script cannot be applied.
bool InstallDeviceStandIns(engine::Engine& engine, const std::filesystem::path& script,
                           std::string& error);

}  // namespace app

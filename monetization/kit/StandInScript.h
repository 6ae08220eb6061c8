#pragma once

#include <filesystem>
#include <string>

namespace game {

// Scripts the running engine's stand-ins for the ad kit and the remote configuration from a
// JSON file (assets/sdk/standins.json in headless runs, or the file --standins names). Returns
// false with `error` naming the file and the member when the file cannot be read or a member has
// the wrong form; the stand-ins then stay unscripted.
bool LoadStandInScript(const std::filesystem::path& file, std::string& error);

}  // namespace game

#pragma once

#include <string>
#include <string_view>

namespace game {

// Remote values with typed defaults. Until remote configuration is connected every read
// returns its default, as after a failed fetch on first launch.
class RemoteValueController {
public:
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace game

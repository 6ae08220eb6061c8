#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Reads the game's remote values with typed defaults. Every read gives its default while the
// values have not arrived or the key is absent. Until the remote configuration service is
// connected, the fetched values are whatever `SetRemoteConfig` was last given.
class RemoteValueController {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static bool IsConfigReady();

    static std::string GetParameter(std::string_view key);
    static std::string GetParameter(std::string_view key, const std::string& defaultValue);
    static std::string GetParameter(std::string_view key, const char* defaultValue);
    // Decimal 32-bit signed, blanks and a leading sign allowed.
    static int GetParameter(std::string_view key, int defaultValue);
    // Invariant culture.
    static float GetParameter(std::string_view key, float defaultValue);
    // "true" or "false" in any letter case, blanks allowed.
    static bool GetParameter(std::string_view key, bool defaultValue);

    static void SetRemoteConfig(Values values);
    static void ClearRemoteConfig();
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/Event.h"
#include "monetization/remote/IRemoteValuesSource.h"
#include "platform/engine/Event.h"

namespace game {

// Reads the game's remote values with typed defaults, and tells the plugin binding when the
// values have arrived or failed to arrive. Every read gives the caller's default while the
// service is not hooked up, its values are not loaded, the key is absent or the value does not
// parse; no read fails or logs. Process-wide state, main thread only; reads keep no state
// between calls.
class RemoteValueController {
public:
    using Values = IRemoteValuesSource::Values;

    static inline engine::Event<> RemoteConfigFetchedSuccessfulEvent;
    static inline engine::Event<> RemoteConfigFetchedFailEvent;

    // A service was found at the last hook-up; cleared when the binding lets go of it at the
    // end of a scene.
    static inline bool RemoteConfigServiceIsReady = false;
    // The next hook-up also starts a fetch.
    static inline bool forceFetchRemoteConfig = false;

    static bool IsConfigReady();
    // The remote configuration service, or null when none is installed.
    static IRemoteValuesSource* RemoteConfigService();

    // Hooks up at once when the framework has started, else when it reports its start.
    static void InitializeRemoteConfigService(bool forceFetchConfig);
    static void DeinitializeRemoteConfigService();

    // Text as stored; with `toUpper` the result (the default too) in upper case.
    static std::string GetParameter(std::string_view key);
    static std::string GetParameter(std::string_view key, const std::string& defaultValue,
                                    bool toUpper = false);
    static std::string GetParameter(std::string_view key, const char* defaultValue,
                                    bool toUpper = false);
    // Decimal 32-bit signed, blanks around it and a leading sign allowed.
    static int GetParameter(std::string_view key, int defaultValue);
    // Invariant culture, any number style: blanks, a leading sign, thousands separators in the
    // whole part (so "1,5" reads 15), a decimal point and an exponent.
    static float GetParameter(std::string_view key, float defaultValue);
    // "true" or "false" in any letter case, blanks allowed.
    static bool GetParameter(std::string_view key, bool defaultValue);
    // The text value (or default) without leading and trailing separators, split at each
    // separator; empty parts between two separators stay.
    static std::vector<std::string> GetSplitParameters(char separator, std::string_view key,
                                                       const std::string& defaultValue);

private:
    static void HookUp();
    static const std::string* Find(std::string_view key);

    static inline framework::Event<>::Id coreStarted_ = 0;
    static inline engine::Event<>::Connection loadingSucceeded_;
    static inline engine::Event<>::Connection loadingFailed_;
};

}  // namespace game

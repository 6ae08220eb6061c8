#pragma once

#include <map>
#include <string>

#include "platform/engine/Event.h"

namespace game {

// The remote configuration service as the game's remote values see it: a flat dictionary of
// key text to value text, whether it has been loaded, a fetch, and the two outcomes of a fetch.
// The outcomes are raised on the main thread, never inside `FetchRemoteConfig`.
class IRemoteValuesSource {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~IRemoteValuesSource() = default;

    virtual bool IsRemoteConfigLoaded() const = 0;
    virtual const Values& RemoteConfig() const = 0;
    virtual void FetchRemoteConfig() = 0;

    engine::Event<> RemoteConfigLoadingSucceeded;
    engine::Event<> RemoteConfigLoadingFailed;
};

}  // namespace game

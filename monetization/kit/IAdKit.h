#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace game {

// The ad kit as the game's plugin binding sees it: start-up, rewarded videos by placement, and
// the kit's video outcomes. The kit outlives scene reloads and raises its events on the main
// thread, never inside the call that caused them.
class IAdKit {
public:
    virtual ~IAdKit() = default;

    // The running engine's kit.
    static IAdKit& Current();

    // Starts the kit once; later calls do nothing.
    virtual void StartLVKIT() = 0;
    // The kit's ad provider is up, so videos may be asked for.
    virtual bool InitializationComplete() const = 0;
    virtual bool IsRewardedReady(std::string_view placement, bool withCP) const = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;
    // Reports a video that was asked for and never became ready.
    virtual void TrackNoRewardedVideo(std::string_view placement) = 0;
    // The store application id of the kit's configuration; empty when it has none.
    virtual std::string GetAppId() const = 0;
    virtual std::string GetDeviceRegion() const = 0;

    engine::Event<> VideoDisplayEvent;
    engine::Event<> VideoSuccessEvent;
    engine::Event<> VideoFailEvent;
    engine::Event<> VideoCancelEvent;
};

}  // namespace game

#pragma once

#include "platform/engine/Event.h"

namespace game {

// One cross-promotion ad, taken from CrossPromoService::GetAd; each call of GetAd makes a new
// one. An ad that was destroyed must not be used again: the caller asks the service for another.
class IAd {
public:
    virtual ~IAd() = default;

    // The ad is on screen.
    virtual engine::Event<>& Shown() = 0;
    // The ad left the screen.
    virtual engine::Event<>& Hidden() = 0;
    // The ad could not be shown.
    virtual engine::Event<>& ShowFailed() = 0;
    // The ad was clicked (when, relative to the click's targets, depends on the kind of ad).
    virtual engine::Event<>& Clicked() = 0;

    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Reports that the ad was seen.
    virtual void Impress() = 0;
};

}  // namespace game

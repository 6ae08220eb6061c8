#pragma once

#include "crosspromo/ads/Rewarded.h"
#include "crosspromo/units/WebViewAdUnitController.h"

namespace game {

class RewardedController : public WebViewAdUnitController<Rewarded, AdUnit::Rewarded> {
public:
    using WebViewAdUnitController::WebViewAdUnitController;

    // The ads the native side may still report on, by identifier.
    AdRegistry<Rewarded>& activeAds() { return registered_; }
};

}  // namespace game

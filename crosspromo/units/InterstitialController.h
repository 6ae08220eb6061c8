#pragma once

#include "crosspromo/ads/Interstitial.h"
#include "crosspromo/units/WebViewAdUnitController.h"

namespace game {

class InterstitialController : public WebViewAdUnitController<Interstitial, AdUnit::Interstitial> {
public:
    using WebViewAdUnitController::WebViewAdUnitController;

    // The ads the native side may still report on, by identifier.
    AdRegistry<Interstitial>& activeAds() { return registered_; }
};

}  // namespace game

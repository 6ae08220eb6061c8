#pragma once

#include "crosspromo/ads/Banner.h"
#include "crosspromo/units/WebViewAdUnitController.h"

namespace game {

class BannerController : public WebViewAdUnitController<Banner, AdUnit::Banner> {
public:
    using WebViewAdUnitController::WebViewAdUnitController;

    // The banners the native side may still report on, by identifier.
    AdRegistry<Banner>& banners() { return registered_; }
};

}  // namespace game

/*
 * Fixes the ad unit to AdUnit::Interstitial and passes the identifier, both local paths and the ad
 * info on to WebViewAd, adding no state.
 */
#pragma once

#include <string>
#include <utility>

#include "crosspromo/ads/WebViewAd.h"

namespace game {

// The web-view interstitial of a queue entry.
class Interstitial : public WebViewAd {
public:
    Interstitial(std::string identifier, std::string localHostAssetUrl,
                 std::string localContentAssetUrl, DisplayedAdInfo info)
        : WebViewAd(AdUnit::Interstitial, std::move(identifier), std::move(localHostAssetUrl),
                    std::move(localContentAssetUrl), std::move(info)) {}
};

}  // namespace game

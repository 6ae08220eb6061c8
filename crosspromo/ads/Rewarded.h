#pragma once

#include <string>
#include <utility>

#include "crosspromo/ads/WebViewAd.h"

namespace game {

// The web-view rewarded ad of a queue entry.
class Rewarded : public WebViewAd {
public:
    Rewarded(std::string identifier, std::string localHostAssetUrl,
             std::string localContentAssetUrl, DisplayedAdInfo info)
        : WebViewAd(AdUnit::Rewarded, std::move(identifier), std::move(localHostAssetUrl),
                    std::move(localContentAssetUrl), std::move(info)) {}
};

}  // namespace game

#pragma once

#include <string>
#include <utility>

#include "crosspromo/ads/WebViewAd.h"

namespace game {

// The web-view banner of a queue entry.
class Banner : public WebViewAd {
public:
    Banner(std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl,
           DisplayedAdInfo info)
        : WebViewAd(AdUnit::Banner, std::move(identifier), std::move(localHostAssetUrl),
                    std::move(localContentAssetUrl), std::move(info)) {}
};

}  // namespace game

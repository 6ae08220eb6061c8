#pragma once

#include <string>
#include <utility>

#include "crosspromo/ads/AdBase.h"

namespace game {

// A web-view ad (banner, interstitial or rewarded), made for a queue entry whose hosting page and
// creative are downloaded and registered in its controller under its identifier. The native web
// view is not built yet: it carries what the web view will be given and the shared ad behaviour
// only.
class WebViewAd : public AdBase {
public:
    WebViewAd(AdUnit adUnit, std::string identifier, std::string localHostAssetUrl,
              std::string localContentAssetUrl, DisplayedAdInfo info)
        : AdBase(adUnit, std::move(info)),
          identifier_(std::move(identifier)),
          localHostAssetUrl_(std::move(localHostAssetUrl)),
          localContentAssetUrl_(std::move(localContentAssetUrl)) {}

    const std::string& Identifier() const { return identifier_; }
    const std::string& LocalHostAssetUrl() const { return localHostAssetUrl_; }
    const std::string& LocalContentAssetUrl() const { return localContentAssetUrl_; }

private:
    std::string identifier_;
    std::string localHostAssetUrl_;
    std::string localContentAssetUrl_;
};

}  // namespace game

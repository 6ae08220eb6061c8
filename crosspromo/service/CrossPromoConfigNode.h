#pragma once

#include <string>

#include "crosspromo/service/AdUnitConfiguration.h"
#include "framework/config/ConfigNode.h"

namespace game {

// The node "CrossPromo": which waterfall source to create, each unit's settings, and the limits
// of creative downloads and tracking requests.
class CrossPromoConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.CrossPromoConfigNode";
    static constexpr const char* ConfigKey = "CrossPromo";

    // Full type name of the waterfall source; it must implement IWaterfallsSource.
    std::string waterfallsSource;
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    // Read on another platform only.
    std::string iosSchemaTranslationUrl = "https://crosspromo.tessaron.example/ios-schemes.json";
    // Creative downloads running at the same time.
    int maximumConcurrentDownloads = 3;
    // The host of the store's web product pages: a click that lands there opens the store app.
    std::string storeWebHost = "play.google.com";
    // Seconds a tracking request may take before it counts as failed.
    double trackingRequestTimeout = 30;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace game

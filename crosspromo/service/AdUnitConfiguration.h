#pragma once

#include <string>

#include "crosspromo/service/AdUnit.h"

namespace game {

// The settings of one ad unit in the "CrossPromo" node.
struct AdUnitConfiguration {
    static constexpr const char* FullName = "Tessaron.CrossPromo.AdUnitConfiguration";

    virtual ~AdUnitConfiguration() = 0;

    // The placement of the calls that name none.
    std::string defaultPlacementIdentifier = "default";
    // How many entries of each placement fetch their files as soon as the waterfall arrives.
    int adsDownloadedInAdvance = 1;
};

inline AdUnitConfiguration::~AdUnitConfiguration() = default;

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    static constexpr const char* FullName = "Tessaron.CrossPromo.EmbeddedSquareAdUnitConfiguration";

    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {
    static constexpr const char* FullName = "Tessaron.CrossPromo.BannerAdUnitConfiguration";
};

struct InterstitialConfiguration : AdUnitConfiguration {
    static constexpr const char* FullName = "Tessaron.CrossPromo.InterstitialConfiguration";
};

struct RewardedConfiguration : AdUnitConfiguration {
    static constexpr const char* FullName = "Tessaron.CrossPromo.RewardedConfiguration";
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kinds of cross-promotion ad, one controller each. Data and logs use these values.
enum class AdUnit : std::int32_t { EmbeddedSquare = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

// False for a value outside the four units.
bool IsKnownAdUnit(AdUnit adUnit);
// "EmbeddedSquare", "Banner", "Interstitial", "Rewarded"; the number for any other value.
std::string AdUnitName(AdUnit adUnit);

// What the embedded video square does after a tap has been reported.
enum class EmbeddedSquareBehaviourOnClick : std::int32_t {
    DoNothing = 0,
    ShowNextVideo = 1,
    Hide = 2
};

}  // namespace game

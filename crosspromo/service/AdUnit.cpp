/*
 * Checks and names ad unit values, including numbers cast to the enum that match none of its
 * names.
 */
#include "crosspromo/service/AdUnit.h"

namespace game {

bool IsKnownAdUnit(AdUnit adUnit) {
    auto value = static_cast<std::int32_t>(adUnit);
    return value >= 0 && value <= 3;
}

std::string AdUnitName(AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare:
            return "EmbeddedSquare";
        case AdUnit::Banner:
            return "Banner";
        case AdUnit::Interstitial:
            return "Interstitial";
        case AdUnit::Rewarded:
            return "Rewarded";
    }
    // A cast value such as 7 matches no case and comes out as "7".
    return std::to_string(static_cast<std::int32_t>(adUnit));
}

}  // namespace game

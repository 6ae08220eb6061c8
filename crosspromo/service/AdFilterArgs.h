#pragma once

#include <string>

namespace game {

// What the ad filter is asked about one promoted app. The queues fill bundleId and numericId
// with the app's package identifier and name with its display name.
struct AdFilterArgs {
    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

}  // namespace game

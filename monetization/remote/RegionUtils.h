#pragma once

#include <string>

namespace game {

// The Chinese-region test, from the system language, the device region the ad kit reports and
// the active language of the localization. The region is read once the binding is ready and
// kept once it is not empty, for as long as the engine runs. Main thread only.
class RegionUtils {
public:
    static bool IsChineseRegion();
    // The device region in upper case; empty until a non-empty region was read.
    static std::string UsedRegion();
};

}  // namespace game

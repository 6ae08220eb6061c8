#pragma once

namespace game {

// The Chinese-region test. Until the locale checks are connected no device counts as one.
class RegionUtils {
public:
    static bool IsChineseRegion() { return false; }
};

}  // namespace game

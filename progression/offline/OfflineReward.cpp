#include "progression/offline/OfflineReward.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Saturating, so an absurd multiplier in the data cannot overflow the sums.
int Nearest(float value) {
    constexpr float kLimit = 1.0e9f;
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

OfflineReward OfflineReward::For(std::int64_t secondsAway, float coinMultiplier) {
    // Beyond the cap the product no longer matters, so a huge span cannot overflow the sum.
    const float seconds =
        static_cast<float>(std::clamp<std::int64_t>(secondsAway, 0, std::int64_t{1} << 24));
    const int cap = std::max(Nearest(coinMultiplier * 2000.0f), 0);
    OfflineReward reward;
    reward.base = std::clamp(Nearest(coinsForEachSecond * seconds), 0, cap);
    reward.bonus = std::max(Nearest(coinMultiplier * static_cast<float>(reward.base)), 0);
    reward.total = reward.base + reward.bonus;
    return reward;
}

}  // namespace game

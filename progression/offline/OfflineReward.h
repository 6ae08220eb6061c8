#pragma once

#include <cstdint>

namespace game {

// What time away pays: about 1000 coins an hour, capped at nearest(c x 2000), plus a bonus of
// nearest(c x base), c being the upgrades' coin multiplier. Every product is taken in single
// precision, as the editor's values are, and rounded to the nearest integer, halves to even.
struct OfflineReward {
    // The float one step below 1000 / 3600.
    static constexpr float coinsForEachSecond = 0.27777776f;

    int base = 0;
    int bonus = 0;
    int total = 0;

    // `secondsAway` below 0 (a clock set back) pays nothing.
    static OfflineReward For(std::int64_t secondsAway, float coinMultiplier);
};

}  // namespace game

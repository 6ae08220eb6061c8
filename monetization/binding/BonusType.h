#pragma once

namespace game {

// What a rewarded video is watched for.
enum class BonusType {
    none = -1,
    result_page_multiplier = 0,
    upgrade_engine = 1,
    upgrade_boost = 2,
    upgrade_bonus = 3,
    offline_earnings = 4,
    try_car = 5,
    live_ops_result = 6,
    live_ops_unlocked = 7,
};

// The enumeration's name, as analytics and the kit's reports spell it ("result_page_multiplier").
const char* BonusTypeName(BonusType bonusType);

}  // namespace game

#pragma once

#include "monetization/binding/BonusType.h"

namespace game {

// Hands a rewarded video's outcome to the screen that owns its bonus type. Bonus types whose
// screen the scene does not hold are dropped.
class VideoRewardDispatch {
public:
    static void Reward(BonusType bonusType);
    // Only the result page, offline earnings and the car roster have a cancel handler.
    static void Cancel(BonusType bonusType);
};

}  // namespace game

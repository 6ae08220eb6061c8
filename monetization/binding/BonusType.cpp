/*
 * Maps each bonus type to its reporting name through a switch with no default, so a compiler can
 * warn when a new value lacks a case.
 */
#include "monetization/binding/BonusType.h"

namespace game {

const char* BonusTypeName(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::none:
            return "none";
        case BonusType::result_page_multiplier:
            return "result_page_multiplier";
        case BonusType::upgrade_engine:
            return "upgrade_engine";
        case BonusType::upgrade_boost:
            return "upgrade_boost";
        case BonusType::upgrade_bonus:
            return "upgrade_bonus";
        case BonusType::offline_earnings:
            return "offline_earnings";
        case BonusType::try_car:
            return "try_car";
        case BonusType::live_ops_result:
            return "live_ops_result";
        case BonusType::live_ops_unlocked:
            return "live_ops_unlocked";
    }
    // Reached only by a value outside the enumeration, such as a cast 8; callers still get a
    // valid, empty string.
    return "";
}

}  // namespace game

/*
 * Numbers the analytics events and declares the lookup that turns a number into the name sent.
 */
#pragma once

namespace game {

// The game's analytics events; each is sent under its member's name.
enum class EventType {
    // The numbers run without gaps from 0 because they index the name table; a new event needs its
    // name at the same position there.
    UPGRADE_ENGINE_FOR_COINS = 0,
    UPGRADE_BOOST_FOR_COINS = 1,
    UPGRADE_BONUS_FOR_COINS = 2,
    RESULT_GET = 3,
    LIVE_OPS_RESULT_GET = 4,
    UPGRADE_ENGINE_FOR_VIDEO = 5,
    UPGRADE_BOOST_FOR_VIDEO = 6,
    UPGRADE_BONUS_FOR_VIDEO = 7,
    RESULT_MULTIPLIER = 8,
    OFFLINE_EARNINGS_MULTIPLIER = 9,
    OFFLINE_EARNINGS_GET = 10,
    LIVE_OPS_RESULT_MULTIPLIER = 11,
    LEVEL_START = 12,
    LEVEL_END = 13,
    UNLOCKED_NEW_LEVEL = 14,
    TRY_CAR_FOR_VIDEO = 15,
    VIDEO_AD_CLICKED = 16,
    VIDEO_AD_SUCCESS = 17,
    VIDEO_AD_CANCELED = 18,
    VIDEO_AD_FAILED = 19,
    FB_BUTTON_DOWN = 20,
    SKIP_BUTTON = 21,
};

const char* EventTypeName(EventType type);

}  // namespace game

/*
 * Turns typed calls from the game into a named event with text parameters and raises it on
 * EventSent. Each Log method first checks that the plugin binding is ready, then takes the name
 * from EventTypeName and passes both to SendEvent. Nothing is queued, so an event logged too early
 * is lost.
 */
#include "gameplay/analytics/EventManager.h"

#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"

namespace game {

// Gives an empty string, never null, for a value outside the table.
const char* EventTypeName(EventType type) {
    // The position in the table is the enumerator's number, so the order must match EventType:
    // VIDEO_AD_CLICKED is 16 and its name is the entry at index 16.
    static constexpr const char* kNames[] = {"UPGRADE_ENGINE_FOR_COINS",
                                             "UPGRADE_BOOST_FOR_COINS",
                                             "UPGRADE_BONUS_FOR_COINS",
                                             "RESULT_GET",
                                             "LIVE_OPS_RESULT_GET",
                                             "UPGRADE_ENGINE_FOR_VIDEO",
                                             "UPGRADE_BOOST_FOR_VIDEO",
                                             "UPGRADE_BONUS_FOR_VIDEO",
                                             "RESULT_MULTIPLIER",
                                             "OFFLINE_EARNINGS_MULTIPLIER",
                                             "OFFLINE_EARNINGS_GET",
                                             "LIVE_OPS_RESULT_MULTIPLIER",
                                             "LEVEL_START",
                                             "LEVEL_END",
                                             "UNLOCKED_NEW_LEVEL",
                                             "TRY_CAR_FOR_VIDEO",
                                             "VIDEO_AD_CLICKED",
                                             "VIDEO_AD_SUCCESS",
                                             "VIDEO_AD_CANCELED",
                                             "VIDEO_AD_FAILED",
                                             "FB_BUTTON_DOWN",
                                             "SKIP_BUTTON"};
    // The unsigned cast turns a negative value into a huge one, so a single comparison covers both
    // ends: with 22 names, 21 is the last valid index.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

void EventManager::LogEventUpgrade(EventType eventType, int upgradeLevel) {
    if (!LVPluginsBinding::IsReady) {
        return;
    }
    // Numbers travel as decimal text: level 3 is sent as "3".
    SendEvent(EventTypeName(eventType), {{"UPGRADE_LEVEL", std::to_string(upgradeLevel)}});
}

void EventManager::LogGameplayEvent(EventType eventType) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType));
    }
}

void EventManager::LogSkipButtonEvent(EventType eventType) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType));
    }
}

void EventManager::LogTryCarEvent(EventType eventType, int carID) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType), {{"CAR_ID", std::to_string(carID)}});
    }
}

void EventManager::LogGetCoinsEvent(EventType eventType, long long value, int multiplier) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType),
                  {{"VALUE", std::to_string(value)}, {"MULTIPLIER", std::to_string(multiplier)}});
    }
}

// The count of runs is read when the event is logged, not when the video was first offered.
void EventManager::LogVideoAdEvent(EventType eventType, BonusType bonusType) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType),
                  {{"TYPE", BonusTypeName(bonusType)},
                   {"GAMES_PLAYED", std::to_string(GameManager::AttemptsCounter())}});
    }
}

void EventManager::LogFbButtonEvent(EventType eventType) {
    if (LVPluginsBinding::IsReady) {
        SendEvent(EventTypeName(eventType),
                  {{"GAMES_PLAYED", std::to_string(GameManager::AttemptsCounter())}});
    }
}

// Does not check readiness itself; a direct call is raised even while the binding is not ready.
// Both arguments are passed on by reference, and the defaulted parameters last only for the call,
// so a handler that needs them later must copy them.
void EventManager::SendEvent(const std::string& name, const Parameters& parameters) {
    EventSent.Raise(name, parameters);
}

}  // namespace game

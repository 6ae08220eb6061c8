#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/analytics/EventType.h"
#include "monetization/binding/BonusType.h"
#include "platform/engine/Event.h"

namespace game {

// Forms the game's analytics events. Events are dropped while the plugin binding is not ready.
// Until the analytics bridge is connected, sent events are announced on `EventSent`.
class EventManager {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static inline engine::Event<const std::string&, const Parameters&> EventSent;

    static void LogEventUpgrade(EventType eventType, int upgradeLevel);
    // Run start and end, the skip control and a car tried for a video; their parameters come
    // with the analytics events.
    static void LogGameplayEvent(EventType eventType);
    static void LogSkipButtonEvent(EventType eventType);
    static void LogTryCarEvent(EventType eventType, int carID);
    // Coins granted on a result board: the amount and the multiplier it was granted with.
    static void LogGetCoinsEvent(EventType eventType, long long value, int multiplier);
    // A rewarded video asked for, watched, cancelled or failed: its bonus type and the runs
    // played so far.
    static void LogVideoAdEvent(EventType eventType, BonusType bonusType);
    // The first social network's button: the runs played so far.
    static void LogFbButtonEvent(EventType eventType);

    static void SendEvent(const std::string& name, const Parameters& parameters = {});
};

}  // namespace game

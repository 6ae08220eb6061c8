#pragma once

#include <vector>

#include "gameplay/analytics/EventType.h"

namespace game {

// The game's analytics sender. Until the analytics bridge is connected the events are kept in
// the order they were sent, so the run flow can be checked.
class EventManager {
public:
    static void LogGameplayEvent(EventType type);
    static void LogSkipButtonEvent(EventType type);
    static void LogTryCarEvent(EventType type, int carID);

    static inline std::vector<EventType> sent;
};

}  // namespace game

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/analytics/EventType.h"
#include "platform/engine/Event.h"

namespace game {

// Forms the game's analytics events. Events are dropped while the plugin binding is not ready.
// Until the analytics bridge is connected, sent events are announced on `EventSent`.
class EventManager {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static inline engine::Event<const std::string&, const Parameters&> EventSent;

    static void LogEventUpgrade(EventType eventType, int upgradeLevel);

    static void SendEvent(const std::string& name, const Parameters& parameters = {});
};

}  // namespace game

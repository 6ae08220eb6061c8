#include "gameplay/analytics/EventManager.h"

namespace game {

void EventManager::LogGameplayEvent(EventType type) {
    sent.push_back(type);
}

void EventManager::LogSkipButtonEvent(EventType type) {
    sent.push_back(type);
}

void EventManager::LogTryCarEvent(EventType type, int) {
    sent.push_back(type);
}

}  // namespace game

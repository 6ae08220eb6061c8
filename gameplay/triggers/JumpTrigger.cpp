/*
 * Raises the take-off event at most once until the flag is cleared; the flag is set first, so a
 * listener that calls back raises nothing.
 */
#include "gameplay/triggers/JumpTrigger.h"

namespace game {

void JumpTrigger::TriggerNow() {
    if (isTriggered) {
        return;
    }
    isTriggered = true;
    OnTriggeredEvent.Invoke();
}

}  // namespace game

/*
 * Forwards the player's car entering and leaving as two events, each guarded by a flag set before
 * its event goes out, so a repeat during the event is ignored.
 */
#include "gameplay/triggers/ColliderTriggerEvent.h"

#include "gameplay/triggers/PlayerCar.h"

namespace game {

void ColliderTriggerEvent::OnTriggerEnter(physics::Collider& other) {
    if (wasEnter || PlayerCar(other) == nullptr) {
        return;
    }
    wasEnter = true;
    OnTriggerEnterEvent.Invoke();
}

void ColliderTriggerEvent::OnTriggerExit(physics::Collider& other) {
    if (wasExit || PlayerCar(other) == nullptr) {
        return;
    }
    wasExit = true;
    OnTriggerExitEvent.Invoke();
}

}  // namespace game

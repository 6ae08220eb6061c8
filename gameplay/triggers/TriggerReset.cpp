/*
 * Sorts what enters the zone, ignoring colliders without a player's car, then resets through the
 * game manager or the car itself.
 */
#include "gameplay/triggers/TriggerReset.h"

#include "gameplay/runflow/GameManager.h"
#include "gameplay/triggers/PlayerCar.h"

namespace game {

void TriggerReset::OnTriggerEnter(physics::Collider& other) {
    RearWheelDrive* car = PlayerCar(other);
    if (car == nullptr) {
        return;
    }
    if (hardReset) {
        // Without a manager a hard reset does nothing; it never falls through to the soft one.
        if (GameManager* manager = GameManager::Instance()) {
            manager->ResetGameplay();
        }
        return;
    }
    car->SoftResetGameplay(false);
}

}  // namespace game

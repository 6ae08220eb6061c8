/*
 * Turns the result page particles on when the player's car enters the volume and off when it
 * leaves. The done flag pairs the two, so a repeated enter or an exit without an enter changes
 * nothing.
 */
#include "gameplay/triggers/FinishTrigger.h"

#include "gameplay/triggers/PlayerCar.h"
#include "progression/result/ResultScreenManager.h"

namespace game {

namespace {

void SetResultParticles(bool on) {
    if (ResultScreenManager* result = ResultScreenManager::Instance()) {
        result->SetResultPageParticles(on);
    }
}

}  // namespace

void FinishTrigger::OnTriggerEnter(physics::Collider& other) {
    if (PlayerCar(other) == nullptr || done) {
        return;
    }
    done = true;
    SetResultParticles(true);
}

void FinishTrigger::OnTriggerExit(physics::Collider& other) {
    if (PlayerCar(other) == nullptr || !done) {
        return;
    }
    done = false;
    SetResultParticles(false);
}

}  // namespace game

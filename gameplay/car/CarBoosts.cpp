/*
 * Adds boost speed straight to the rigidbody's velocity and keeps effects and sounds in step with
 * it. EnableBoost and DisableBoost flip addFlyingBoost, which StepAirBoost reads; that step drains
 * the remaining time and calls DisableBoost itself when it runs out. StepAutomaticBoost ignores
 * that flag and works through boostVelocity, which builds up on the ground and is spent in the
 * air. The state lives in the car.
 */
#include "gameplay/car/CarBoosts.h"

#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/CarLooks.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelSuspension.h"
#include "progression/points/BoostBar.h"

namespace game {

using engine::Vector3;
using engine::Mathf::MoveTowards;

// The remaining boost time is not refilled here, so a new hold goes on with what the last one
// left.
void CarBoosts::EnableBoost() {
    if (!car_.allowInputBoost || !GameManager::inGameplay) {
        return;
    }
    looks_.EmitBoostParticles(true);
    car_.addFlyingBoost = true;
    Vibration::PlayMediumVibe();
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetShake(true);
    }
    if (SfxManager* sfx = car::Sfx()) {
        sfx->PlaySound(ClipType::boostStart);
        sfx->PlaySoundLoop(ClipType::boostLoop);
        sfx->StopSound(ClipType::flyLoop);
    }
}

void CarBoosts::DisableBoost() {
    looks_.EmitBoostParticles(false);
    car_.addFlyingBoost = false;
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetShake(false);
    }
    car::StopLoop(ClipType::boostLoop);
    // FirstLateHit ends the flight loop, so after that hit it must not start again here.
    if (!car_.afterFirstHit) {
        car::Loop(ClipType::flyLoop);
    }
}

void CarBoosts::StepAirBoost(float dt) {
    if (!car_.addFlyingBoost) {
        looks_.SetExhoustParticles(car_.exhoustParticlesFactor);
        return;
    }
    car_.currentFlyingBoostTime -= dt;
    // The target check avoids a division by zero; 0.5 s left of 2 s fills a quarter of the bar.
    if (BoostBar* bar = BoostBar::Instance(); bar != nullptr && car_.targetFlyingBoostTime > 0) {
        bar->BarFillAmount(car_.currentFlyingBoostTime / car_.targetFlyingBoostTime);
    }
    rig_.rigid->SetVelocity(rig_.rigid->velocity() +
                            rig_.trans->forward().normalized() * car_.targetFlyBoost * dt);
    Vibration::PlayLightVibe();
    looks_.SetBoostParticles(1);
    if (car_.currentFlyingBoostTime <= 0) {
        DisableBoost();
    }
}

// The in-flight launch boost is added per frame, without the frame time: it is tuned for the
// game's fixed 60 frames per second.
void CarBoosts::StepAutomaticBoost(float dt) {
    physics::Rigidbody& rigid = *rig_.rigid;
    if (car_.allWheelsInAir && car_.flying) {
        car_.startedBoost = true;
        // Uses the world's axes, not the car's nose, so a tumbling car is still launched forward
        // and up. A scale factor of 0.5 gives 45 degrees.
        const Vector3 direction =
            (Vector3::forward() * 0.5f + Vector3::up() * car_.boostVelocityScaleFactor)
                .normalized();
        rigid.SetVelocity(rigid.velocity() + direction * car_.boostVelocity);
        // The goal lies below zero because MoveTowards stops exactly at its goal: with 0 the test
        // below would never pass. From 1 the launch lasts just over half a second.
        car_.boostVelocity = MoveTowards(car_.boostVelocity, -0.1f, 2 * dt);
        if (car_.boostVelocity < 0) {
            car_.allowBoost = false;
            looks_.SetBrakeMatColor(car_.stopMatColorOff);
        }
        return;
    }
    // Here boostVelocity is an acceleration that changes by 1 per second toward its target. The
    // value reached is also what the launch starts from.
    car_.boostVelocity = MoveTowards(car_.boostVelocity, car_.targetAccelerationBoost, dt);
    rigid.SetVelocity(rigid.velocity() +
                      rig_.trans->forward().normalized() * car_.boostVelocity * dt);
    if (physics::WheelSuspension* suspension = rig_.suspension) {
        suspension->dampingRatio = MoveTowards(suspension->dampingRatio, 3, dt);
        suspension->naturalFrequency = MoveTowards(suspension->naturalFrequency, 5, dt);
    }
}

}  // namespace game

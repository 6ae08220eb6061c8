/*
 * Turns the rolling car into a flying one in a single call, then leaves up to three routines on
 * the car to finish the job. Jump sets the state that the car's Update goes by, such as
 * `afterJump` and `startHopPos`. The routines then report the jump speed, give the rotation back
 * and switch on crash handling.
 */
#include "gameplay/car/CarTakeOff.h"

#include <algorithm>

#include "gameplay/car/CarBoosts.h"
#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarLooks.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/obstacles/RigidEventSender.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelSuspension.h"
#include "progression/points/PointsManager.h"
#include "progression/upgrades/CarParameterManager.h"

namespace game {

using engine::Vector3;

void CarTakeOff::Jump() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->SetTimescaleAfterjump();
    }
    if (PointsManager* points = PointsManager::Instance()) {
        points->StartCheckingPoints();
    }
    // This force pressed the car down during the run-up; left on, it would add to gravity in the
    // air.
    if (rig_.downforce != nullptr) {
        rig_.downforce->SetEnabled(false);
    }
    if (car_.carDamageController) {
        car_.carDamageController->EnableColliders();
    }
    car_.allowBoost = true;
    const CarParameterManager* parameters = CarParameterManager::Instance();
    // SetParameters leaves this at 0, so the jump boost takes its value here, or stays 0 without a
    // parameter manager.
    car_.boostVelocity = parameters != nullptr ? parameters->currentParameters.jumpBoost : 0.0f;
    LevelSelectController* level = LevelSelectController::Instance();
    car_.boostVelocityScaleFactor = level != nullptr ? level->GetUpBoostScaleFactor() : 1.0f;
    car::SetCamera(CameraState::jump);
    if (car_.flyParticles) {
        car_.flyParticles->SetActive(true);
    }
    // The origin of the flown distance: Update subtracts this z from the car's own as soon as
    // `afterJump` is set.
    car_.startHopPos = rig_.trans->position();
    car_.flying = true;
    if (rig_.suspension != nullptr) {
        rig_.suspension->dampingRatio = rig_.defaultDampingRatio;
        rig_.suspension->naturalFrequency = rig_.defaultNaturalFrequency;
    }
    car_.afterJump = true;
    // Taken in real time, the clock in which kLateContactSeconds is counted, because the time
    // scale has just been changed.
    car_.jumpTime = engine::Time::unscaledTime();
    if (car_.capsuleHelper) {
        car_.capsuleHelper->SetActive(false);
    }
    car_.StartRoutine(JumpSpeedRoutine());
    // A button held since before the take-off gives no new press, so its boost is started here.
    if (input::Input::GetMouseButton(0)) {
        boosts_.EnableBoost();
    }
    looks_.StopEngine();
    physics::Rigidbody& rigid = *rig_.rigid;
    if (GameManager::liveOps || (level != nullptr && level->FreezeRotationAtJump())) {
        const float delay = level != nullptr ? level->FreezeRotationDelay() : 1.0f;
        // The present constraints are read before the lock on the next line replaces them; the
        // other way round the routine would restore the lock itself.
        car_.StartRoutine(RotationRestoreRoutine(rigid.constraints(), delay));
        rigid.SetConstraints(RearWheelDrive::kConstraintsTakeOffLock);
    }
    car_.StartRoutine(DamageEnableRoutine(1));
    car_.CarJumpEvent.Invoke();
}

engine::Routine CarTakeOff::JumpSpeedRoutine() {
    co_await engine::WaitSeconds{0.25f};
    const float forward = rig_.trans->InverseTransformDirection(rig_.rigid->velocity()).z;
    if (Speedometer* speedometer = Speedometer::Instance()) {
        // From metres per second to km/h: 20 forward shows as 72. The points are then given for
        // the speed read back from the speedometer.
        speedometer->SetJumpSpeed(forward * 3.6f);
        if (PointsManager* points = PointsManager::Instance()) {
            points->AddJumpSpeedPoints(speedometer->currentSpeed);
        }
    }
}

engine::Routine CarTakeOff::RotationRestoreRoutine(int constraints, float delay) {
    // A level delay of 0 still keeps the lock for 0.1 s.
    co_await engine::WaitSeconds{std::max(delay, 0.1f)};
    rig_.rigid->SetConstraints(constraints);
    if (!GameManager::liveOps) {
        LevelSelectController* level = LevelSelectController::Instance();
        const float factor = level != nullptr ? level->RotateAfterFreezeFactor() : 1.0f;
        // A random torque about world x, scaled by the level: a factor of 0.5 gives -6500 to
        // -6000. Live ops gets the rotation back without it.
        rig_.rigid->AddTorque(
            Vector3::right() * engine::Random::Range(-13000.0f, -12000.0f) * factor,
            physics::ForceMode::Force);
    }
}

engine::Routine CarTakeOff::DamageEnableRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    if (car_.carDamageController) {
        car_.carDamageController->EnableCollislions();
    }
    // Undoes the block that the car's Init put on these events.
    RigidEventSender::SetAllowSendEvents(true);
}

}  // namespace game

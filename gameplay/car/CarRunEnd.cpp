/*
 * Brings a run to its end along one of two paths that share the car's state. The landing path is a
 * routine that brakes and steers until the body is slow, then sets the finish camera, counts the
 * distance and shows the flag; the soft reset does its bookkeeping at once, wherever the car is.
 * `hasReseted` on the car and `finalDistanceCounted_` here keep the two from counting the same run
 * twice. Outside live ops a path that runs through finishes in EndWait, which holds back the end
 * of gameplay until the points notifications are done.
 */
#include "gameplay/car/CarRunEnd.h"

#include <cmath>

#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/CarBoosts.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/display/FlagMarker.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/effects/EffectMaker.h"
#include "gameplay/effects/ParticleController.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/liveops/LiveOpsManager.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "monetization/remote/RegionUtils.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "progression/points/PointsManager.h"
#include "progression/result/ResultScreenManager.h"

namespace game {
namespace {

using engine::Vector3;

// The sine of the yaw scales the full steering angle: with a maxAngle of 30, a yaw of 90 degrees
// gives 30, a yaw of 0 or 180 gives 0 and 270 gives -30.
float YawSteer(const engine::Transform& transform, float maxAngle) {
    return maxAngle * std::sin(transform.eulerAngles().y * engine::Mathf::Deg2Rad);
}

}  // namespace

// Closes part of the remaining gap on each frame, 3 times the real frame time: a frame of 0.02 s
// takes off 6 percent. It ends within 0.1 of the target or once the car is slow, so a car that is
// already slow is not steered at all.
engine::Routine CarRunEnd::SteerTowards(float target) {
    while (rig_.rigid->velocity().magnitude() > RearWheelDrive::minVelocityMagnitude) {
        car_.currentAngle =
            engine::Mathf::Lerp(car_.currentAngle, target, engine::Time::unscaledDeltaTime() * 3);
        co_await engine::NextFrame{};
        if (std::fabs(car_.currentAngle - target) <= 0.1f) {
            break;
        }
    }
}

engine::Routine CarRunEnd::LandingBrakeRoutine() {
    physics::Rigidbody& rigid = *rig_.rigid;
    auto moving = [&rigid] {
        return rigid.velocity().magnitude() > RearWheelDrive::minVelocityMagnitude;
    };
    // Boost goes off at once, while the brakes wait another half second.
    car_.allowBoost = false;
    co_await engine::WaitRealSeconds{0.5f};
    car_.forceBraking = true;
    co_await SteerTowards(YawSteer(*rig_.trans, car_.maxAngle));
    if (moving()) {
        co_await engine::WaitRealSeconds{1.25f};
    }
    // The yaw is read again because the car may have turned since the first target was worked out;
    // that target stayed fixed while SteerTowards ran.
    co_await SteerTowards(YawSteer(*rig_.trans, car_.maxAngle));
    co_await engine::WaitWhile{moving};
    // A failed live-ops mission restarts the game here, before the finish camera or any result is
    // set.
    LiveOpsManager* missions = LiveOpsManager::Instance();
    if (GameManager::liveOps && missions != nullptr && missions->IsLiveOpsFail()) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->ResetGameplay();
        }
        co_return;
    }
    co_await engine::WaitRealSeconds{1};
    // Something may have set the car moving again during the second of rest, so its speed is
    // checked once more.
    co_await engine::WaitWhile{moving};
    // A soft reset that destroys the car makes its body kinematic. Leaving here keeps this routine
    // from finishing a run that was ended that way during the waits.
    if (rigid.isKinematic()) {
        co_return;
    }
    car_.allowInputBoost = false;
    boosts_.DisableBoost();
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->finishTargetCameraPos = rig_.trans->position();
        camera->SetState(CameraState::finish);
    }
    // A live-ops run gets the finish camera but no distance, flag or EndWait from this routine.
    if (GameManager::liveOps) {
        co_return;
    }
    // A soft-reset zone met while braking has ended the run already.
    if (car_.hasReseted) {
        co_return;
    }
    CountFinalDistance();
    const Vector3 position = rig_.trans->position();
    // The ray starts 10 above the car and to its side along world x, so that the flag stands next
    // to the car: for a car at x 2 it falls at x 5.5, or at x 7.5 when the car is wide.
    const Vector3 origin{position.x + (car_.itsWideVehicle ? 5.5f : 3.5f), position.y + 10,
                         position.z};
    physics::RaycastHit hit;
    if (physics::Physics::Raycast(origin, Vector3::down(), hit)) {
        if (FlagMarker* flag = FlagMarker::Instance()) {
            flag->Show(hit.point, &hit.collider->transform());
        }
    }
    Vibration::PlayMediumVibe();
    EndWait();
}

void CarRunEnd::CountFinalDistance() {
    // The mark is set before the work and this class does not clear it, so one CarRunEnd counts
    // one distance, whichever path comes first.
    if (finalDistanceCounted_) {
        return;
    }
    finalDistanceCounted_ = true;
    if (Speedometer* speedometer = Speedometer::Instance()) {
        speedometer->SetFinalDistance(car_.currentDistanceFloat);
    }
    if (PointsManager* points = PointsManager::Instance()) {
        points->AddTotalDistancePoints(car_.currentDistanceFloat);
    }
    if (ResultScreenManager* result = ResultScreenManager::Instance()) {
        result->totalDistance = car_.currentDistance;
    }
}

void CarRunEnd::EndWait() {
    // Started on the car and not awaited, so the caller returns at once while the wait goes on.
    car_.StartRoutine(EndWaitRoutine());
}

engine::Routine CarRunEnd::EndWaitRoutine() {
    PointsManager* points = PointsManager::Instance();
    if (points != nullptr) {
        points->SetSpeedUp(true, true);
    }
    // The short wait lets notifications begin before the poll below looks for them. The manager is
    // looked up anew on each poll, and the wait also ends if it is gone.
    co_await engine::WaitSeconds{0.15f};
    co_await engine::WaitWhile{[] {
        PointsManager* current = PointsManager::Instance();
        return current != nullptr && current->pointsNotificationCorutineRunning;
    }};
    co_await engine::WaitSeconds{0.15f};
    if (GameManager* manager = GameManager::Instance()) {
        manager->EndGameplay();
    }
}

bool CarRunEnd::CanUseSoftReset() const {
    if (!car_.afterJump || car_.hasReseted) {
        return false;
    }
    // 1, which is also the default, allows the soft reset in the Chinese region, 2 allows it
    // everywhere and other values turn it off.
    switch (RemoteValueController::GetParameter(RearWheelDrive::UseSoftResetKey, 1)) {
        case 1:
            return RegionUtils::IsChineseRegion();
        case 2:
            return true;
        default:
            return false;
    }
}

void CarRunEnd::TrySoftResetGameplay() {
    // After a soft reset CanUseSoftReset is false, so a further call here goes to the full reset.
    if (CanUseSoftReset()) {
        SoftResetGameplay(true);
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->ResetGameplay();
    }
}

void CarRunEnd::SoftResetGameplay(bool destroyCar) {
    if (car_.hasReseted) {
        return;
    }
    // Set before anything else: it turns away a second call, and LandingBrakeRoutine reads it
    // after its waits to leave the finish to this method.
    car_.hasReseted = true;
    car::StopLoop(ClipType::flyLoop);
    car_.allowInputBoost = false;
    boosts_.DisableBoost();
    car_.allowBoost = false;
    car_.braking = true;
    if (car_.flyParticles) {
        car_.flyParticles->SetActive(false);
    }
    const bool live = GameManager::liveOps;
    // A hop still marked as landing is settled here, since the run stops now. Its length runs
    // along world z: a take-off at 100 and a stop at 340 give 240. Live ops records the end
    // position but no distance.
    if (car_.landing) {
        PointsManager* points = PointsManager::Instance();
        Speedometer* speedometer = Speedometer::Instance();
        car_.landing = false;
        car_.endHopPos = rig_.trans->position();
        if (!live) {
            const float distance = car_.endHopPos.z - car_.startHopPos.z;
            if (speedometer != nullptr) {
                speedometer->SetLandingDistance(distance);
            }
            if (points != nullptr) {
                points->AddDistancePoints(distance);
            }
        }
    }
    car_.flying = false;
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->finishTargetCameraPos = rig_.trans->position();
        camera->SetState(CameraState::finish);
    }
    if (!live) {
        CountFinalDistance();
    }
    Vibration::PlayMediumVibe();
    // The body is frozen and the renderers hidden, but the object stays active, because EndWait
    // below still starts its routine on the car.
    if (destroyCar) {
        rig_.rigid->SetKinematic(true);
        for (render::Renderer* renderer : rig_.renderers) {
            renderer->enabled = false;
        }
        if (ParticleController* particles = ParticleController::Instance()) {
            particles->PlayParticles(ParticleController::Type::destroyParticles,
                                     rig_.trans->position());
        }
    }
    const Vector3 position = rig_.trans->position();
    // The ray looks for water alone and is 50 long, so it reaches 40 below the car, or 35 for a
    // wide one. A car at height 2 is probed from 12 down to -38; with no water in that span there
    // is no splash.
    const Vector3 origin{position.x, position.y + (car_.itsWideVehicle ? 15.0f : 10.0f),
                         position.z};
    physics::RaycastHit hit;
    if (physics::Physics::Raycast(origin, Vector3::down(), hit, 50, car::WaterMask())) {
        if (SfxManager* sfx = car::Sfx()) {
            sfx->PlaySound(ClipType::waterSplash);
        }
        if (EffectMaker* effects = EffectMaker::Instance()) {
            effects->Show(EffectTypeEnum::WaterSplash, hit.point);
        }
    }
    if (!live) {
        // In live ops the game is restarted on a failed mission; otherwise this method leaves the
        // run going.
        EndWait();
    } else if (LiveOpsManager* missions = LiveOpsManager::Instance();
               missions != nullptr && missions->IsLiveOpsFail()) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->ResetGameplay();
        }
    }
}

void CarRunEnd::TeleportAtTheEnd() {
    if (!car_.afterJump) {
        return;
    }
    // The scene is searched while no trigger is held; once found, it is reused by later calls.
    if (!finishTrigger_) {
        finishTrigger_ = engine::FindFirstObject<FinishTrigger>();
    }
    if (finishTrigger_ && finishTrigger_->endPosTrans) {
        rig_.rigid->SetPosition(finishTrigger_->endPosTrans->position());
        rig_.rigid->SetRotation(engine::Quaternion::identity());
        // With `landing` set, a soft reset that follows measures the hop up to this new position.
        car_.landing = true;
    }
}

}  // namespace game

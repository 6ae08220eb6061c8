/*
 * Turns the car's physics contacts into damage, landing, points and crash feedback.
 * OnCollisionEnter treats contacts without a rigidbody as ground that can end the flight through
 * Land, and those with one as objects hit. Both paths use the same time test against jumpTime and
 * meet in FirstLateHit, while OnCollisionStay adds sparks as long as a contact lasts. Flags on the
 * car carry the phase from one call to the next.
 */
#include "gameplay/car/CarContacts.h"

#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarLooks.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarRunEnd.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/effects/ParticleController.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "progression/points/PointsManager.h"

namespace game {

void CarContacts::FirstLateHit() {
    if (car_.afterFirstHit) {
        return;
    }
    // Set before the event is invoked, so a handler that leads back here returns at once.
    car_.afterFirstHit = true;
    car::StopLoop(ClipType::flyLoop);
    car_.FirstCollisionEvent.Invoke();
}

void CarContacts::OnCollisionEnter(const physics::Collision& collision) {
    if (car_.INACTIVE) {
        return;
    }
    physics::Rigidbody& rigid = *rig_.rigid;
    // Keeps a touch right at the take-off from counting as a landing or a crash. The clock is
    // unscaled, so slow motion does not stretch the window, and jumpTime must come from the same
    // clock.
    const bool late = engine::Time::unscaledTime() > car_.jumpTime + car::kLateContactSeconds;
    if (car_.afterJump) {
        if (!car_.landing && late) {
            car_.landing = true;
        }
        // Tested after the flag is set, so the contact that starts the landing adds its damage
        // too. Land clears the flag, but the next late contact sets it again and damage goes on.
        if (car_.landing && car_.carDamageController) {
            car_.carDamageController->AddCollisionVector(collision.relativeVelocity);
        }
    }
    const bool otherIsCar = collision.gameObject->layer() == car::CarLayer();
    if (collision.rigidbody == nullptr) {
        if (car_.afterJump && late && !otherIsCar) {
            Vibration::PlayMediumVibe();
            looks_.PlayRandomHitSound();
            FirstLateHit();
        }
        if (car_.landing && !car_.braking && !rigid.isKinematic()) {
            Land();
        }
        return;
    }
    if (!car_.afterJump) {
        return;
    }
    if (rigid.interpolation() != physics::RigidbodyInterpolation::Interpolate) {
        rigid.SetInterpolation(physics::RigidbodyInterpolation::Interpolate);
    }
    // The tag marks an object as counted, so touching it again shows no second notification. It is
    // set even when there are no contact points to show one at.
    if (!collision.gameObject->CompareTag("hitPointAdded") && !otherIsCar) {
        collision.gameObject->SetTag("hitPointAdded");
        if (PointsManager* points = PointsManager::Instance();
            points != nullptr && !collision.contacts.empty()) {
            points->ShowHitNotification(collision.contacts.front().point);
        }
    }
    if (late && !otherIsCar) {
        Vibration::PlayMediumVibe();
        if (collision.rigidbody->mass() >= 499) {
            if (SfxManager* sfx = car::Sfx()) {
                sfx->PlaySound(ClipType::hitHorn);
            }
        } else {
            looks_.PlayRandomHitSound();
        }
        FirstLateHit();
    }
}

void CarContacts::Land() {
    // Blocks a second Land while the car brakes, even though later contacts set landing again.
    car_.braking = true;
    car::SetCamera(CameraState::landing);
    car_.landing = false;
    rig_.rigid->SetConstraints(RearWheelDrive::kConstraintsAfterLanding);
    car_.StartRoutine(runEnd_.LandingBrakeRoutine());
    if (car_.flyParticles) {
        car_.flyParticles->SetActive(false);
    }
    car_.endHopPos = rig_.trans->position();
    if (!GameManager::liveOps) {
        // Only the world's z counts, not height or sideways drift: a hop from z 120 to 200 gives
        // 80.
        const float distance = car_.endHopPos.z - car_.startHopPos.z;
        if (Speedometer* speedometer = Speedometer::Instance()) {
            speedometer->SetLandingDistance(distance);
        }
        if (PointsManager* points = PointsManager::Instance()) {
            points->AddDistancePoints(distance);
        }
    }
    // From here on StepAutomaticBoost takes its ground branch, even with all wheels in the air.
    car_.flying = false;
}

void CarContacts::OnCollisionStay(const physics::Collision& collision) {
    if (car_.INACTIVE || !car_.afterJump || collision.gameObject->layer() == car::CarLayer()) {
        return;
    }
    ParticleController* particles = ParticleController::Instance();
    if (particles == nullptr) {
        return;
    }
    // Sparks per contact point grow with speed: 30 m/s gives 12, while 1 m/s gives 0.4, which
    // rounds to none.
    const int count = engine::Mathf::RoundToInt(car_.currentRigidbodySpeedMagnitudeMS * 0.4f);
    for (const physics::ContactPoint& contact : collision.contacts) {
        particles->ShowParticle(ParticleController::Type::sparkles, contact.point, count);
    }
}

}  // namespace game

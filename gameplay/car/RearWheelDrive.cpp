/*
 * Joins the car's helpers to the engine: they share one CarRig, which this class fills, and it
 * passes them the frame updates, triggers and collisions. A car goes through Init, then SelectCar,
 * then the start of gameplay, after which Update measures speed and distance and steps the
 * helpers. Trigger zones take it from the downhill drive to the jump, and `afterJump` then changes
 * what is measured and shown. `selected_` guards the start, the stop, the updates and the
 * triggers, so a car that was set up but not chosen stays idle.
 */
#include "gameplay/car/RearWheelDrive.h"

#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/CarBoosts.h"
#include "gameplay/car/CarContacts.h"
#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarDriving.h"
#include "gameplay/car/CarLooks.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarRunEnd.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/CarTakeOff.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/obstacles/RigidEventSender.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "gameplay/triggers/SetParametersTrigger.h"
#include "gameplay/triggers/ShowParticleTrigger.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSuspension.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "progression/points/BoostBar.h"
#include "progression/points/PointsManager.h"
#include "progression/upgrades/CarParameterManager.h"

namespace game {

using engine::Vector3;

// Helpers are handed references to the rig and to one another. Members are initialised in the
// order the class declares them, so that order must put the rig first and a helper after those it
// is given.
RearWheelDrive::RearWheelDrive()
    : rig_(std::make_unique<CarRig>()),
      looks_(std::make_unique<CarLooks>(*this, *rig_)),
      boosts_(std::make_unique<CarBoosts>(*this, *rig_, *looks_)),
      driving_(std::make_unique<CarDriving>(*this, *rig_, *looks_, *boosts_)),
      runEnd_(std::make_unique<CarRunEnd>(*this, *rig_, *boosts_)),
      takeOff_(std::make_unique<CarTakeOff>(*this, *rig_, *looks_, *boosts_)),
      contacts_(std::make_unique<CarContacts>(*this, *rig_, *looks_, *runEnd_)) {}

// Defined here because unique_ptr needs the complete helper types to delete them.
RearWheelDrive::~RearWheelDrive() = default;

physics::Rigidbody* RearWheelDrive::rigid() const {
    return rig_->rigid;
}

const std::vector<physics::WheelCollider*>& RearWheelDrive::wheels() const {
    return rig_->wheels;
}

// Can run again on the same car: the body is looked up and the gameplay events connected once,
// while the rest is set afresh. It leaves the car unselected and without updates, so SelectCar has
// to follow before a run.
void RearWheelDrive::Init(const CarSettings& settings) {
    CarRig& rig = *rig_;
    if (rig.trans == nullptr) {
        rig.trans = &transform();
        rig.rigid = GetComponent<physics::Rigidbody>();
    }
    // Stays off until a second after the take-off, when CarTakeOff turns it on again.
    RigidEventSender::SetAllowSendEvents(false);
    itsWideVehicle = settings.itsWideVehicle;
    if (carDamageController) {
        carDamageController->gameObject().SetActive(true);
    }
    rig.renderers = gameObject().GetComponentsInChildren<render::Renderer>(true);
    // The connected() test keeps a second Init from adding the handlers again, which would start
    // and stop the car twice per run.
    if (GameManager* manager = GameManager::Instance();
        manager != nullptr && !startConnection_.connected()) {
        startConnection_ = manager->OnGameplayStart.Connect([this] { OnGameplayStart(); });
        stopConnection_ = manager->OnGameplayStop.Connect([this] { OnGameplayStop(); });
    }
    haveMoreBoost = settings.CanAddMoreBoost();
    if (haveMoreBoost) {
        moreBoostFactor = settings.addMoreBoostFactor;
    }
    if (flyParticles) {
        flyParticles->SetActive(false);
    }
    rig.wheels = gameObject().GetComponentsInChildren<physics::WheelCollider>(true);
    if (rig.rigid != nullptr) {
        rig.rigid->SetConstraints(kConstraintsBeforeRun);
        // A custom weight counts above 1: a custom value of 0 with a weight of 1200 gives 1200, a
        // custom value of 1500 gives 1500.
        rig.rigid->SetMass(settings.weightCustomForGame > 1 ? settings.weightCustomForGame
                                                            : settings.weight);
    }
    performanceFlyBoostMultiplier = settings.speedMultiplier;

    if (!exhoustParticles.empty() && exhoustParticles.front()) {
        rig.exhoustParticlesColor = exhoustParticles.front()->startColor;
    }
    looks_->EmitBoostParticles(false);
    rig.boostParticlesColor = engine::Color::gray();
    SetExhoustParticles(0);
    if (BoostBar* bar = BoostBar::Instance()) {
        bar->BarFillAmount(1);
    }
    // Needs the wheels found above, and has to run before the loop below, which indexes the
    // visible wheels it collects.
    CollectWheels();

    if (stopMatRend) {
        rig.myStopMat = stopMatRend->material();
        // The colour the material has now becomes the off colour, so it has to be read while the
        // light is not lit.
        stopMatColorOff = rig.myStopMat->color();
        stopMatColorOn = engine::Color::red();
    }
    if (stopMatRend2) {
        rig.myStopMat2 = stopMatRend2->material();
    }
    rig.suspension = GetComponent<physics::WheelSuspension>();
    // Saved so that the take-off can put the suspension back to these values.
    if (rig.suspension != nullptr) {
        rig.defaultDampingRatio = rig.suspension->dampingRatio;
        rig.defaultNaturalFrequency = rig.suspension->naturalFrequency;
    }
    for (std::size_t i = 0; i < rig.wheels.size(); ++i) {
        // Forced braking keeps the torque the wheels already have. Otherwise a braking car with a
        // maxAngle of 30 gets 300 on each wheel, and a rolling one 0.
        if (!forceBraking) {
            rig.wheels[i]->brakeTorque = brakin ? maxAngle * car::kBrakeTorquePerAngle : 0.0f;
        }
        // Without visible wheels `wheelsTrans` is empty, and indexing it would run past its end.
        if (useWheelTrans) {
            rig.wheelsTrans[i]->SetLocalPosition(Vector3::zero());
            rig.wheelsTrans[i]->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    selected_ = false;
    SetReceivesUpdates(false);
}

// The wheels' transforms, their visible wheels (child 1) and dust (child 0); a template with
// any wheel lacking its visible wheel draws no wheels, marks or dust at all.
void RearWheelDrive::CollectWheels() {
    CarRig& rig = *rig_;
    useWheelTrans = true;
    rig.wheelCollidersTrans.clear();
    for (physics::WheelCollider* wheel : rig.wheels) {
        rig.wheelCollidersTrans.push_back(&wheel->transform());
        if (wheel->transform().childCount() <= 1) {
            useWheelTrans = false;
        }
    }
    rig.wheelsTrans.clear();
    rig.wheelParticles.clear();
    // A second pass, because `useWheelTrans` is settled once all wheels have been seen: if one of
    // four lacks its second child, none of the four is drawn.
    for (engine::Transform* collider : rig.wheelCollidersTrans) {
        if (!useWheelTrans) {
            for (auto* system :
                 collider->gameObject().GetComponentsInChildren<render::ParticleSystem>(true)) {
                system->emissionEnabled = false;
            }
            continue;
        }
        rig.wheelsTrans.push_back(collider->GetChild(1));
        auto* dust = collider->GetChild(0)->gameObject().GetComponent<render::ParticleSystem>();
        if (dust != nullptr) {
            dust->emissionEnabled = false;
        }
        // A null is stored too, so that the index of a particle system stays the index of its
        // wheel.
        rig.wheelParticles.push_back(dust);
    }
    // Both lists get one entry per wheel even when no wheel is drawn, so the wheel's index is
    // valid in them.
    rig.skidmarksID.assign(rig.wheels.size(), -1);
    rig.wheelHits.assign(rig.wheels.size(), physics::WheelHit{});
}

void RearWheelDrive::SelectCar() {
    // Repeated calls do nothing until Init clears the mark, so a car on its way is not stopped by
    // a second selection.
    if (selected_) {
        return;
    }
    selected_ = true;
    gameObject().SetActive(true);
    rig_->skidMarks = engine::FindFirstObject<physics::SkidMarks>();
    if (physics::SkidMarks* marks = rig_->skidMarks.get()) {
        marks->SetMarkWidth(skidmarkWidth);
    }
    if (rig_->rigid != nullptr) {
        // Speed picked up before the selection is dropped, and the car starts from rest.
        rig_->rigid->SetVelocity(Vector3::zero());
        rig_->rigid->SetAngularVelocity(Vector3::zero());
    }
}

void RearWheelDrive::OnDestroy() {
    // Both handlers capture this car, so they must be gone before it is, or the manager would call
    // into a destroyed object.
    startConnection_.Disconnect();
    stopConnection_.Disconnect();
}

void RearWheelDrive::OnGameplayStart() {
    // Init connects a car whether or not it is chosen later, so the others are turned away here.
    if (!selected_) {
        return;
    }
    looks_->StartEngine();
    SetReceivesUpdates(true);
    if (rig_->rigid != nullptr) {
        rig_->rigid->SetConstraints(kConstraintsDuringRun);
    }
    rig_->downforce = gameObject().AddComponent<physics::ConstantForce>();
    // A gravity of -9.81 gives the 10000 push and one of -8 the 6000 push. The force is relative
    // to the car, so it follows the car's tilt on a slope.
    const bool weakGravity = physics::Physics::gravity().y > -9;
    rig_->downforce->relativeForce = {0, weakGravity ? -6000.0f : -10000.0f, 0};
    rig_->downforce->SetEnabled(true);
    OnCarStartEvent.Invoke();
    if (carDamageController) {
        // Off for the run-up; the take-off enables them again.
        carDamageController->DisableColliders();
    }
}

void RearWheelDrive::OnGameplayStop() {
    if (!selected_) {
        return;
    }
    looks_->StopEngine();
    SetReceivesUpdates(false);
    OnCarStopEvent.Invoke();
}

void RearWheelDrive::Update() {
    physics::Rigidbody* rigid = rig_->rigid;
    if (!selected_ || rigid == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    LevelSelectController* level = LevelSelectController::Instance();
    CameraMove* camera = CameraMove::Instance();
    // Once auto-rotation is disabled the whole block is skipped, so the extra camera rotation is
    // no longer refreshed from the level.
    if (camera != nullptr && level != nullptr && !camera->disableAutoRotation) {
        if (level->CanDisableCameraAutorotation(currentDistanceFloat)) {
            camera->disableAutoRotation = true;
        }
        if (level->CanEnableAdditionalCamDelta()) {
            camera->additionalCamDeltaRotation = level->GetAdditionalCamDelta();
            camera->enableAdditionalDeltaRotation = true;
        }
    }

    // Measured before the helpers are stepped, so that they find this frame's speeds.
    currentRigidbodyVelocity = rigid->velocity();
    currentRigidbodySpeedMagnitudeMS = currentRigidbodyVelocity.magnitude();
    // The forward part of the velocity in the car's own space, which leaves out sideways sliding
    // and is negative in reverse: 20 m/s at 60 degrees to the nose counts as 10.
    currentRigidbodyForwardSpeedMagnitudeMS =
        rig_->trans->InverseTransformDirection(currentRigidbodyVelocity).z;

    const bool held = input::Input::GetMouseButton(0);
    const bool pressed = input::Input::GetMouseButtonDown(0);
    const bool released = input::Input::GetMouseButtonUp(0);

    float shownSpeed = 0;
    Speedometer* speedometer = Speedometer::Instance();
    if (afterJump) {
        // Distance runs along world z from the take-off: a start at 100 and a position of 250.6
        // give 150.6, shown as 151. From here on the full speed is shown, falling included,
        // instead of the forward part.
        currentDistanceFloat = rig_->trans->position().z - startHopPos.z;
        currentDistance = engine::Mathf::RoundToInt(currentDistanceFloat);
        if (speedometer != nullptr) {
            speedometer->SetDistance(currentDistance);
        }
        shownSpeed = currentRigidbodySpeedMagnitudeMS;
    } else {
        looks_->StepEnginePitch(held);
        shownSpeed = currentRigidbodyForwardSpeedMagnitudeMS;
    }
    if (speedometer != nullptr) {
        // Metres per second to km/h: 25 shows as 90.
        speedometer->SetSpeed(shownSpeed * 3.6f);
    }

    // The control step comes first because it chooses the torque for this frame, which the rig
    // holds for the later steps.
    driving_->StepControl(held, pressed, released, dt);
    boosts_->StepAirBoost(dt);
    driving_->StepWheels();
    looks_->StepSkidMarks(dt);

    if (PointsManager* points = PointsManager::Instance()) {
        // The velocity is read afresh, since the steps above may have changed it. The angle lies
        // between the nose and the direction of travel; a drift needs more than 30 degrees, and
        // exactly 30 cancels it.
        const float slipAngle = Vector3::Angle(rig_->trans->forward(), rigid->velocity());
        if (drifting && slipAngle > 30) {
            points->AddDriftPoints();
        } else {
            points->CancelDrift();
        }
    }
    if (allowBoost) {
        boosts_->StepAutomaticBoost(dt);
    }
}

// Grip and torque come from the argument, while the boost values come from the manager's current
// parameters when there is a manager. Init must have run before, as it sets the multipliers used
// here.
void RearWheelDrive::SetParameters(const CarParameters& parameters) {
    for (physics::WheelCollider* wheel : rig_->wheels) {
        wheel->forwardFriction.extremumSlip = parameters.frictionSlip;
        wheel->forwardFriction.extremumValue = parameters.frictionValue;
    }
    maxTorque = parameters.torque;
    boostVelocity = 0;
    const CarParameterManager* manager = CarParameterManager::Instance();
    const CarParameters& current = manager != nullptr ? manager->currentParameters : parameters;
    targetAccelerationBoost = current.accelerationBoost * performanceAccelerationMultiplier;
    targetFlyBoost = current.flyingBoost * performanceFlyBoostMultiplier;
    // A time of 2 with a multiplier of 1.5 gives 3, and a further factor of 2 makes it 6.
    targetFlyingBoostTime = current.flyingBoostTime * performanceFlyBoostMultiplier;
    if (haveMoreBoost) {
        targetFlyingBoostTime *= moreBoostFactor;
    }
    // Refills the flying boost, so a call during a run also gives back what was used.
    currentFlyingBoostTime = targetFlyingBoostTime;
    ParametersSetEvent.Invoke();
}

void RearWheelDrive::EnableBoost() {
    boosts_->EnableBoost();
}

void RearWheelDrive::DisableBoost() {
    boosts_->DisableBoost();
}

void RearWheelDrive::SetBrakeMatColor(engine::Color c) {
    looks_->SetBrakeMatColor(c);
}

float RearWheelDrive::SetExhoustParticles(float fill) {
    return looks_->SetExhoustParticles(fill);
}

float RearWheelDrive::SetBoostParticles(float fill) {
    return looks_->SetBoostParticles(fill);
}

void RearWheelDrive::OnTriggerEnter(physics::Collider& other) {
    // The engine may report triggers for a car that is not in a run, and those must not move the
    // camera or start a jump.
    if (INACTIVE || !receivesUpdates() || !selected_) {
        return;
    }
    engine::GameObject& object = other.gameObject();
    if (object.GetComponent<ShowParticleTrigger>() != nullptr) {
        if (SHOW_TRIGGER_DEBUG) {
            engine::Console::LogError("[Car] OnTriggerEnter ::: ShowParticleTrigger " +
                                      object.name());
        }
        car::SetCamera(CameraState::beforeJump);
        return;
    }
    // After the take-off a jump trigger is passed over, so touching one in flight does not start
    // the hop again; the object is then still tested for the parameters trigger.
    if (auto* jump = object.GetComponent<JumpTrigger>(); jump != nullptr && !afterJump) {
        if (SHOW_TRIGGER_DEBUG) {
            engine::Console::LogError("[Car] OnTriggerEnter ::: !afterJump && JumpTrigger " +
                                      object.name());
        }
        jump->TriggerNow();
        Jump();
        return;
    }
    if (object.GetComponent<SetParametersTrigger>() != nullptr) {
        if (SHOW_TRIGGER_DEBUG) {
            engine::Console::LogError("[Car] OnTriggerEnter ::: SetParametersTrigger " +
                                      object.name());
        }
        allowBoost = true;
        car::SetCamera(CameraState::downhill);
        if (CarParameterManager* manager = CarParameterManager::Instance()) {
            SetParameters(manager->currentParameters);
        }
        // Switching the zone's collider off makes it work once; entering it again would refill the
        // flying boost.
        other.SetEnabled(false);
    }
}

// Whether the car has jumped already is for the caller to check: OnTriggerEnter does so, and the
// take-off itself does not.
void RearWheelDrive::Jump() {
    takeOff_->Jump();
}

// Contacts are passed on unfiltered; which of them count is left to CarContacts.
void RearWheelDrive::OnCollisionEnter(const physics::Collision& collision) {
    contacts_->OnCollisionEnter(collision);
}

void RearWheelDrive::OnCollisionStay(const physics::Collision& collision) {
    contacts_->OnCollisionStay(collision);
}

bool RearWheelDrive::CanUseSoftReset() const {
    return runEnd_->CanUseSoftReset();
}

void RearWheelDrive::TrySoftResetGameplay() {
    runEnd_->TrySoftResetGameplay();
}

void RearWheelDrive::SoftResetGameplay(bool destroyCar) {
    runEnd_->SoftResetGameplay(destroyCar);
}

// Has no effect before the take-off or when the finish has no end position.
void RearWheelDrive::TeleportAtTheEnd() {
    runEnd_->TeleportAtTheEnd();
}

}  // namespace game

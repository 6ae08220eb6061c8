#include "gameplay/car/RearWheelDrive.h"

#include <cmath>
#include <limits>

#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/CarDamageController.h"
#include "gameplay/display/FlagMarker.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/effects/EffectMaker.h"
#include "gameplay/effects/ParticleController.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/liveops/LiveOpsManager.h"
#include "gameplay/obstacles/RigidEventSender.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "gameplay/triggers/SetParametersTrigger.h"
#include "gameplay/triggers/ShowParticleTrigger.h"
#include "monetization/remote/RegionUtils.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSuspension.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "progression/points/PointsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/upgrades/CarParameterManager.h"

namespace game {

namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;
using engine::Mathf::MoveTowards;
using engine::Vector3;

constexpr float kBrakeTorquePerAngle = 10;
constexpr float kLateContactSeconds = 0.5f;

int CarLayer() {
    static int layer = -1;
    if (layer < 0) {
        layer = engine::LayerMask::NameToLayer("Car");
    }
    return layer;
}

int WaterMask() {
    static int mask = -1;
    if (mask < 0) {
        mask = engine::LayerMask::GetMask({"Water"});
    }
    return mask;
}

SfxManager* Sfx() {
    return SfxManager::Instance();
}

void StopLoop(ClipType clip) {
    if (SfxManager* sfx = Sfx()) {
        sfx->StopSound(clip);
    }
}

void Loop(ClipType clip) {
    if (SfxManager* sfx = Sfx()) {
        sfx->PlaySoundLoop(clip);
    }
}

void SetCamera(CameraState state) {
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetState(state);
    }
}

template <class T>
void Emit(const std::vector<engine::Handle<T>>& systems, bool on) {
    for (const auto& system : systems) {
        if (system) {
            system->emissionEnabled = on;
        }
    }
}

ClipType EngineLoopClip(bool electric, bool airplane) {
    return electric ? ClipType::engineElectricLoop
                    : (airplane ? ClipType::enginePlaneLoop : ClipType::engineLoop);
}

float YawSteer(const engine::Transform& transform, float maxAngle) {
    return maxAngle * std::sin(transform.eulerAngles().y * engine::Mathf::Deg2Rad);
}

}  // namespace

RearWheelDrive::~RearWheelDrive() = default;

void RearWheelDrive::Init(const CarSettings& settings) {
    if (trans_ == nullptr) {
        trans_ = &transform();
        rigid_ = GetComponent<physics::Rigidbody>();
    }
    RigidEventSender::AllowSendEvents = false;
    itsWideVehicle = settings.itsWideVehicle;
    if (carDamageController) {
        carDamageController->gameObject().SetActive(true);
    }
    renderers_ = gameObject().GetComponentsInChildren<render::Renderer>(true);
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && !subscribed_) {
        subscribed_ = true;
        startId_ = manager->OnGameplayStart.Subscribe([this] { OnGameplayStart(); });
        stopId_ = manager->OnGameplayStop.Subscribe([this] { OnGameplayStop(); });
    }
    haveMoreBoost = settings.CanAddMoreBoost();
    if (haveMoreBoost) {
        moreBoostFactor = settings.addMoreBoostFactor;
    }
    if (flyParticles) {
        flyParticles->SetActive(false);
    }
    wheels_ = gameObject().GetComponentsInChildren<physics::WheelCollider>(true);
    if (rigid_ != nullptr) {
        rigid_->SetConstraints(kConstraintsBeforeRun);
        rigid_->SetMass(settings.weightCustomForGame > 1 ? settings.weightCustomForGame
                                                         : settings.weight);
    }
    performanceFlyBoostMultiplier = settings.speedMultiplier;

    if (!exhoustParticles.empty() && exhoustParticles.front()) {
        exhoustParticlesColor_ = exhoustParticles.front()->startColor;
    }
    Emit(boostParticles, false);
    boostParticlesColor_ = engine::Color::gray();
    SetExhoustParticles(0);

    useWheelTrans = true;
    wheelCollidersTrans_.clear();
    for (physics::WheelCollider* wheel : wheels_) {
        wheelCollidersTrans_.push_back(&wheel->transform());
        if (wheel->transform().childCount() <= 1) {
            useWheelTrans = false;
        }
    }
    wheelsTrans_.clear();
    wheelParticles_.clear();
    for (engine::Transform* collider : wheelCollidersTrans_) {
        if (!useWheelTrans) {
            for (auto* system :
                 collider->gameObject().GetComponentsInChildren<render::ParticleSystem>(true)) {
                system->emissionEnabled = false;
            }
            continue;
        }
        wheelsTrans_.push_back(collider->GetChild(1));
        auto* dust = collider->GetChild(0)->gameObject().GetComponent<render::ParticleSystem>();
        if (dust != nullptr) {
            dust->emissionEnabled = false;
        }
        wheelParticles_.push_back(dust);
    }
    skidmarksID_.assign(wheels_.size(), -1);
    wheelHits_.assign(wheels_.size(), physics::WheelHit{});

    if (stopMatRend) {
        myStopMat_ = stopMatRend->material();
        stopMatColorOff = myStopMat_->color();
        stopMatColorOn = engine::Color::red();
    }
    if (stopMatRend2) {
        myStopMat2_ = stopMatRend2->material();
    }
    suspension_ = GetComponent<physics::WheelSuspension>();
    if (suspension_ != nullptr) {
        defaultDampingRatio_ = suspension_->dampingRatio;
        defaultNaturalFrequency_ = suspension_->naturalFrequency;
    }
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (!forceBraking) {
            wheels_[i]->brakeTorque = brakin ? maxAngle * kBrakeTorquePerAngle : 0.0f;
        }
        if (useWheelTrans) {
            wheelsTrans_[i]->SetLocalPosition(Vector3::zero());
            wheelsTrans_[i]->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    selected_ = false;
    SetReceivesUpdates(false);
}

void RearWheelDrive::SelectCar() {
    if (selected_) {
        return;
    }
    selected_ = true;
    gameObject().SetActive(true);
    skidMarks_ = engine::FindFirstObject<physics::SkidMarks>();
    if (physics::SkidMarks* marks = skidMarks_.get()) {
        marks->SetMarkWidth(skidmarkWidth);
    }
    if (rigid_ != nullptr) {
        rigid_->SetVelocity(Vector3::zero());
        rigid_->SetAngularVelocity(Vector3::zero());
    }
}

void RearWheelDrive::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->OnGameplayStart.Unsubscribe(startId_);
        manager->OnGameplayStop.Unsubscribe(stopId_);
    }
}

void RearWheelDrive::OnGameplayStart() {
    if (!selected_) {
        return;
    }
    if (SfxManager* sfx = Sfx()) {
        if (!itsElectricCar) {
            sfx->PlaySound(ClipType::engineStart);
        }
        sfx->PlaySoundLoop(EngineLoopClip(itsElectricCar, itsAirplane));
    }
    SetReceivesUpdates(true);
    if (rigid_ != nullptr) {
        rigid_->SetConstraints(kConstraintsDuringRun);
    }
    downforce_ = gameObject().AddComponent<physics::ConstantForce>();
    const bool weakGravity = physics::Physics::gravity().y > -9;
    downforce_->relativeForce = {0, weakGravity ? -6000.0f : -10000.0f, 0};
    downforce_->SetEnabled(true);
    OnCarStartEvent.Invoke();
    if (carDamageController) {
        carDamageController->DisableColliders();
    }
}

void RearWheelDrive::OnGameplayStop() {
    if (!selected_) {
        return;
    }
    StopLoop(EngineLoopClip(itsElectricCar, itsAirplane));
    SetReceivesUpdates(false);
    OnCarStopEvent.Invoke();
}

void RearWheelDrive::BrakeOn() {
    brakin = true;
    SetBrakeMatColor(stopMatColorOn);
}

void RearWheelDrive::BrakeOff() {
    brakin = false;
    SetBrakeMatColor(stopMatColorOff);
}

void RearWheelDrive::Update() {
    if (!selected_ || rigid_ == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    LevelSelectController* level = LevelSelectController::Instance();
    CameraMove* camera = CameraMove::Instance();
    if (camera != nullptr && level != nullptr && !camera->disableAutoRotation) {
        if (level->CanDisableCameraAutorotation(currentDistanceFloat)) {
            camera->disableAutoRotation = true;
        }
        if (level->CanEnableAdditionalCamDelta()) {
            camera->additionalDeltaRotation = level->GetAdditionalCamDelta();
            camera->enableAdditionalDeltaRotation = true;
        }
    }

    currentRigidbodyVelocity = rigid_->velocity();
    currentRigidbodySpeedMagnitudeMS = currentRigidbodyVelocity.magnitude();
    currentRigidbodyForwardSpeedMagnitudeMS =
        trans_->InverseTransformDirection(currentRigidbodyVelocity).z;

    const bool held = input::Input::GetMouseButton(0);
    const bool pressed = input::Input::GetMouseButtonDown(0);
    const bool released = input::Input::GetMouseButtonUp(0);

    float shownSpeed = 0;
    Speedometer* speedometer = Speedometer::Instance();
    if (afterJump) {
        currentDistanceFloat = trans_->position().z - startHopPos.z;
        currentDistance = engine::Mathf::RoundToInt(currentDistanceFloat);
        if (speedometer != nullptr) {
            speedometer->SetDistance(currentDistance);
        }
        shownSpeed = currentRigidbodySpeedMagnitudeMS;
    } else {
        const float pitch = Clamp(currentRigidbodyForwardSpeedMagnitudeMS * 0.036f,
                                  enginePitchMin, std::numeric_limits<float>::max());
        if (SfxManager* sfx = Sfx()) {
            sfx->SetSoundPitch(EngineLoopClip(itsElectricCar, itsAirplane), pitch);
        }
        enginePitchMin = held ? pitch : 0.01f;
        shownSpeed = currentRigidbodyForwardSpeedMagnitudeMS;
    }
    if (speedometer != nullptr) {
        speedometer->SetSpeed(shownSpeed * 3.6f);
    }

    StepControl(held, pressed, released, dt);

    if (addFlyingBoost) {
        currentFlyingBoostTime -= dt;
        rigid_->SetVelocity(rigid_->velocity() +
                            trans_->forward().normalized() * targetFlyBoost * dt);
        Vibration::PlayLightVibe();
        SetBoostParticles(1);
        if (currentFlyingBoostTime <= 0) {
            DisableBoost();
        }
    } else {
        SetExhoustParticles(exhoustParticlesFactor);
    }

    StepWheels(motorTorque_);
    StepSkidMarks(dt);

    PointsManager* points = PointsManager::Instance();
    if (points != nullptr) {
        const float slipAngle = Vector3::Angle(trans_->forward(), rigid_->velocity());
        if (drifting && slipAngle > 30) {
            points->AddDriftPoints();
        } else {
            points->CancelDrift();
        }
    }
    if (allowBoost) {
        StepAutomaticBoost(dt);
    }
}

void RearWheelDrive::StepControl(bool held, bool pressed, bool released, float dt) {
    const float forward = currentRigidbodyForwardSpeedMagnitudeMS;
    if (forceBraking) {
        exhoustParticlesFactor = 0;
        if (forward > 0 && !brakin) {
            BrakeOn();
        } else if (forward <= 0 && brakin) {
            BrakeOff();
        }
        if (allWheelsInAir || !useWheelTrans || itsAirplane) {
            if (pressed && afterJump && currentFlyingBoostTime > 0) {
                EnableBoost();
            }
            if (released && afterJump) {
                DisableBoost();
            }
        } else if (addFlyingBoost) {
            DisableBoost();
        }
        motorTorque_ = 0;
        return;
    }
    if (held) {
        if (pressed && afterJump && currentFlyingBoostTime > 0) {
            EnableBoost();
        }
        exhoustParticlesFactor = Lerp(exhoustParticlesFactor, 1, dt * 0.33f);
        if (forward < 0 && !brakin && !flying && allowBoost) {
            BrakeOn();
        } else if (forward >= 0 && brakin) {
            BrakeOff();
        }
        motorTorque_ = maxTorque;
        return;
    }
    if (released && afterJump) {
        DisableBoost();
    }
    exhoustParticlesFactor = 0;
    if (forward > 0 && !brakin && !flying) {
        BrakeOn();
    } else if (forward <= 0 && brakin) {
        BrakeOff();
    }
    motorTorque_ = 0;
}

void RearWheelDrive::StepWheels(float motorTorque) {
    const float brake = maxAngle * kBrakeTorquePerAngle;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        physics::WheelCollider* wheel = wheels_[i];
        if (!wheel->enabled()) {
            continue;
        }
        const float z = wheelCollidersTrans_[i]->localPosition().z;
        if (z > 0) {
            wheel->steerAngle = currentAngle;
        }
        if (z < 0) {
            wheel->motorTorque = motorTorque;
            if (forceBraking) {
                wheel->brakeTorque = brake;
            }
        }
        if (!forceBraking) {
            wheel->brakeTorque = brakin ? brake : 0.0f;
        }
        if (useWheelTrans) {
            Vector3 position;
            engine::Quaternion rotation;
            wheel->GetWorldPose(position, rotation);
            wheelsTrans_[i]->SetPosition(position);
            wheelsTrans_[i]->SetRotation(rotation);
        }
    }
}

void RearWheelDrive::StepSkidMarks(float dt) {
    allWheelsInAir = true;
    drifting = false;
    const Vector3 delta = rigid_->velocity() * dt * 1.1f;
    float total = 0;
    physics::SkidMarks* marks = useWheelTrans ? skidMarks_.get() : nullptr;
    SfxManager* sfx = Sfx();
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        physics::WheelHit hit;
        if (wheels_[i]->GetGroundHit(hit)) {
            wheelHits_[i] = hit;
            allWheelsInAir = false;
            if (!useWheelTrans) {
                continue;
            }
            float intensity = (std::fabs(hit.sidewaysSlip) + std::fabs(hit.forwardSlip)) * 0.33f;
            if (brakin) {
                intensity *= 2;
            }
            if (marks != nullptr) {
                skidmarksID_[i] =
                    marks->AddSkidMark(hit.point + delta, hit.normal, intensity, skidmarksID_[i]);
            }
            if (render::ParticleSystem* dust = wheelParticles_[i]) {
                dust->emissionEnabled = intensity > 0.25f;
            }
            if (intensity > 0.25f) {
                drifting = true;
                if (sfx != nullptr) {
                    sfx->SetSoundVolume(ClipType::skidmarksLoop, intensity);
                }
            }
            total += intensity;
        } else if (useWheelTrans) {
            if (marks != nullptr) {
                skidmarksID_[i] = marks->AddSkidMark(wheelsTrans_[i]->position(), Vector3::up(),
                                                     0, skidmarksID_[i]);
            }
            if (render::ParticleSystem* dust = wheelParticles_[i]) {
                dust->emissionEnabled = false;
            }
        }
    }
    if (useWheelTrans && sfx != nullptr) {
        if (total * 0.25f > 0.25f) {
            sfx->PlaySound(ClipType::skidmarksLoop, total * 0.25f, 1, 0, true);
        } else {
            sfx->StopSound(ClipType::skidmarksLoop);
        }
    }
}

// The in-flight launch boost is added per frame, without the frame time: it is tuned for the
// game's fixed 60 frames per second.
void RearWheelDrive::StepAutomaticBoost(float dt) {
    if (allWheelsInAir && flying) {
        startedBoost = true;
        const Vector3 direction =
            (Vector3::forward() * 0.5f + Vector3::up() * boostVelocityScaleFactor).normalized();
        rigid_->SetVelocity(rigid_->velocity() + direction * boostVelocity);
        boostVelocity = MoveTowards(boostVelocity, -0.1f, 2 * dt);
        if (boostVelocity < 0) {
            allowBoost = false;
            SetBrakeMatColor(stopMatColorOff);
        }
        return;
    }
    boostVelocity = MoveTowards(boostVelocity, targetAccelerationBoost, dt);
    rigid_->SetVelocity(rigid_->velocity() + trans_->forward().normalized() * boostVelocity * dt);
    if (suspension_ != nullptr) {
        suspension_->dampingRatio = MoveTowards(suspension_->dampingRatio, 3, dt);
        suspension_->naturalFrequency = MoveTowards(suspension_->naturalFrequency, 5, dt);
    }
}

void RearWheelDrive::SetParameters(const CarParameters& parameters) {
    for (physics::WheelCollider* wheel : wheels_) {
        wheel->forwardFriction.extremumSlip = parameters.frictionSlip;
        wheel->forwardFriction.extremumValue = parameters.frictionValue;
    }
    maxTorque = parameters.torque;
    boostVelocity = 0;
    const CarParameterManager* manager = CarParameterManager::Instance();
    const CarParameters& current = manager != nullptr ? manager->currentParameters : parameters;
    targetAccelerationBoost = current.accelerationBoost * performanceAccelerationMultiplier;
    targetFlyBoost = current.flyingBoost * performanceFlyBoostMultiplier;
    targetFlyingBoostTime = current.flyingBoostTime * performanceFlyBoostMultiplier;
    if (haveMoreBoost) {
        targetFlyingBoostTime *= moreBoostFactor;
    }
    currentFlyingBoostTime = targetFlyingBoostTime;
    ParametersSetEvent.Invoke();
}

void RearWheelDrive::EnableBoost() {
    if (!allowInputBoost || !GameManager::inGameplay) {
        return;
    }
    Emit(boostParticles, true);
    addFlyingBoost = true;
    Vibration::PlayMediumVibe();
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetShake(true);
    }
    if (SfxManager* sfx = Sfx()) {
        sfx->PlaySound(ClipType::boostStart);
        sfx->PlaySoundLoop(ClipType::boostLoop);
        sfx->StopSound(ClipType::flyLoop);
    }
}

void RearWheelDrive::DisableBoost() {
    Emit(boostParticles, false);
    addFlyingBoost = false;
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetShake(false);
    }
    StopLoop(ClipType::boostLoop);
    if (!afterFirstHit) {
        Loop(ClipType::flyLoop);
    }
}

void RearWheelDrive::SetBrakeMatColor(engine::Color c) {
    if (myStopMat_) {
        myStopMat_->SetColor(c);
    }
    if (myStopMat2_) {
        myStopMat2_->SetColor(c);
    }
}

float RearWheelDrive::SetExhoustParticles(float fill) {
    const float rate = Clamp(fill * 25, 4.0f, 25.0f);
    engine::Color color = exhoustParticlesColor_;
    color.a = fill < 0.5f ? 2 * fill : 2 - 2 * fill;
    for (const auto& system : exhoustParticles) {
        if (system) {
            system->startColor = color;
            system->rateOverTime = std::trunc(rate);
        }
    }
    return fill;
}

float RearWheelDrive::SetBoostParticles(float fill) {
    const float rate = Clamp(fill * 50, 10.0f, 50.0f);
    for (const auto& system : exhoustParticles) {
        if (system) {
            system->startColor = boostParticlesColor_;
            system->rateOverTime = std::trunc(rate);
        }
    }
    return fill;
}

void RearWheelDrive::OnTriggerEnter(physics::Collider& other) {
    if (INACTIVE || !receivesUpdates() || !selected_) {
        return;
    }
    engine::GameObject& object = other.gameObject();
    if (object.GetComponent<ShowParticleTrigger>() != nullptr) {
        if (SHOW_TRIGGER_DEBUG) {
            engine::Console::LogError("[Car] OnTriggerEnter ::: ShowParticleTrigger " +
                                      object.name());
        }
        SetCamera(CameraState::beforeJump);
        return;
    }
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
        SetCamera(CameraState::downhill);
        if (CarParameterManager* manager = CarParameterManager::Instance()) {
            SetParameters(manager->currentParameters);
        }
        other.SetEnabled(false);
    }
}

void RearWheelDrive::Jump() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->SetTimescaleAfterjump();
    }
    if (PointsManager* points = PointsManager::Instance()) {
        points->StartCheckingPoints();
    }
    if (downforce_ != nullptr) {
        downforce_->SetEnabled(false);
    }
    if (carDamageController) {
        carDamageController->EnableColliders();
    }
    allowBoost = true;
    const CarParameterManager* parameters = CarParameterManager::Instance();
    boostVelocity = parameters != nullptr ? parameters->currentParameters.jumpBoost : 0.0f;
    LevelSelectController* level = LevelSelectController::Instance();
    boostVelocityScaleFactor = level != nullptr ? level->GetUpBoostScaleFactor() : 1.0f;
    SetCamera(CameraState::jump);
    if (flyParticles) {
        flyParticles->SetActive(true);
    }
    startHopPos = trans_->position();
    flying = true;
    if (suspension_ != nullptr) {
        suspension_->dampingRatio = defaultDampingRatio_;
        suspension_->naturalFrequency = defaultNaturalFrequency_;
    }
    afterJump = true;
    jumpTime = engine::Time::unscaledTime();
    if (capsuleHelper) {
        capsuleHelper->SetActive(false);
    }
    StartRoutine(JumpSpeedRoutine());
    if (input::Input::GetMouseButton(0)) {
        EnableBoost();
    }
    StopLoop(EngineLoopClip(itsElectricCar, itsAirplane));
    if (GameManager::liveOps || (level != nullptr && level->FreezeRotationAtJump())) {
        const float delay = level != nullptr ? level->FreezeRotationDelay() : 1.0f;
        StartRoutine(RotationRestoreRoutine(rigid_->constraints(), delay));
        rigid_->SetConstraints(kConstraintsTakeOffLock);
    }
    StartRoutine(DamageEnableRoutine(1));
    CarJumpEvent.Invoke();
}

engine::Routine RearWheelDrive::JumpSpeedRoutine() {
    co_await engine::WaitSeconds{0.25f};
    const float forward = trans_->InverseTransformDirection(rigid_->velocity()).z;
    if (Speedometer* speedometer = Speedometer::Instance()) {
        speedometer->SetJumpSpeed(forward * 3.6f);
        if (PointsManager* points = PointsManager::Instance()) {
            points->AddJumpSpeedPoints(speedometer->currentSpeed);
        }
    }
}

engine::Routine RearWheelDrive::RotationRestoreRoutine(int constraints, float delay) {
    co_await engine::WaitSeconds{std::max(delay, 0.1f)};
    rigid_->SetConstraints(constraints);
    if (!GameManager::liveOps) {
        LevelSelectController* level = LevelSelectController::Instance();
        const float factor = level != nullptr ? level->RotateAfterFreezeFactor() : 1.0f;
        rigid_->AddTorque(Vector3::right() * engine::Random::Range(-13000.0f, -12000.0f) * factor,
                          physics::ForceMode::Force);
    }
}

engine::Routine RearWheelDrive::DamageEnableRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    if (carDamageController) {
        carDamageController->EnableCollislions();
    }
    RigidEventSender::AllowSendEvents = true;
}

void RearWheelDrive::PlayRandomHitSound() {
    static constexpr ClipType kHits[] = {ClipType::hit1, ClipType::hit2, ClipType::hit3};
    const int r = engine::Random::Range(0, 3);
    if (SfxManager* sfx = Sfx()) {
        sfx->PlaySound(kHits[r], 1, engine::Random::Range(0.95f, 1.05f), 0, false);
    }
}

void RearWheelDrive::FirstLateHit() {
    if (afterFirstHit) {
        return;
    }
    afterFirstHit = true;
    StopLoop(ClipType::flyLoop);
    FirstCollisionEvent.Invoke();
}

void RearWheelDrive::OnCollisionEnter(const physics::Collision& collision) {
    if (INACTIVE) {
        return;
    }
    const bool late = engine::Time::unscaledTime() > jumpTime + kLateContactSeconds;
    if (afterJump) {
        if (!landing && late) {
            landing = true;
        }
        if (landing && carDamageController) {
            carDamageController->AddCollisionVector(collision.relativeVelocity);
        }
    }
    const bool otherIsCar = collision.gameObject->layer() == CarLayer();
    if (collision.rigidbody == nullptr) {
        if (afterJump && late && !otherIsCar) {
            Vibration::PlayMediumVibe();
            PlayRandomHitSound();
            FirstLateHit();
        }
        if (landing && !braking && !rigid_->isKinematic()) {
            Land();
        }
        return;
    }
    if (!afterJump) {
        return;
    }
    if (rigid_->interpolation() != physics::RigidbodyInterpolation::Interpolate) {
        rigid_->SetInterpolation(physics::RigidbodyInterpolation::Interpolate);
    }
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
            if (SfxManager* sfx = Sfx()) {
                sfx->PlaySound(ClipType::hitHorn);
            }
        } else {
            PlayRandomHitSound();
        }
        FirstLateHit();
    }
}

void RearWheelDrive::Land() {
    braking = true;
    SetCamera(CameraState::landing);
    landing = false;
    rigid_->SetConstraints(kConstraintsAfterLanding);
    StartRoutine(LandingBrakeRoutine());
    if (flyParticles) {
        flyParticles->SetActive(false);
    }
    endHopPos = trans_->position();
    if (!GameManager::liveOps) {
        const float distance = endHopPos.z - startHopPos.z;
        if (Speedometer* speedometer = Speedometer::Instance()) {
            speedometer->SetLandingDistance(distance);
        }
        if (PointsManager* points = PointsManager::Instance()) {
            points->AddDistancePoints(distance);
        }
    }
    flying = false;
}

void RearWheelDrive::OnCollisionStay(const physics::Collision& collision) {
    if (INACTIVE || !afterJump || collision.gameObject->layer() == CarLayer()) {
        return;
    }
    ParticleController* particles = ParticleController::Instance();
    if (particles == nullptr) {
        return;
    }
    const int count = engine::Mathf::RoundToInt(currentRigidbodySpeedMagnitudeMS * 0.4f);
    for (const physics::ContactPoint& contact : collision.contacts) {
        particles->ShowParticle(ParticleController::Type::sparkles, contact.point, count);
    }
}

engine::Routine RearWheelDrive::SteerTowards(float target) {
    while (rigid_->velocity().magnitude() > minVelocityMagnitude) {
        currentAngle = Lerp(currentAngle, target, engine::Time::unscaledDeltaTime() * 3);
        co_await engine::NextFrame{};
        if (std::fabs(currentAngle - target) <= 0.1f) {
            break;
        }
    }
}

engine::Routine RearWheelDrive::LandingBrakeRoutine() {
    allowBoost = false;
    co_await engine::WaitRealSeconds{0.5f};
    forceBraking = true;
    co_await SteerTowards(YawSteer(*trans_, maxAngle));
    if (rigid_->velocity().magnitude() > minVelocityMagnitude) {
        co_await engine::WaitRealSeconds{1.25f};
    }
    co_await SteerTowards(YawSteer(*trans_, maxAngle));
    co_await engine::WaitWhile{
        [this] { return rigid_->velocity().magnitude() > minVelocityMagnitude; }};
    LiveOpsManager* missions = LiveOpsManager::Instance();
    if (GameManager::liveOps && missions != nullptr && missions->IsLiveOpsFail()) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->ResetGameplay();
        }
        co_return;
    }
    co_await engine::WaitRealSeconds{1};
    co_await engine::WaitWhile{
        [this] { return rigid_->velocity().magnitude() > minVelocityMagnitude; }};
    if (rigid_->isKinematic()) {
        co_return;
    }
    allowInputBoost = false;
    DisableBoost();
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->finishTargetCameraPos = trans_->position();
        camera->SetState(CameraState::finish);
    }
    if (GameManager::liveOps) {
        co_return;
    }
    // A soft-reset zone met while braking has ended the run already.
    if (hasReseted) {
        co_return;
    }
    CountFinalDistance();
    const Vector3 position = trans_->position();
    const Vector3 origin{position.x + (itsWideVehicle ? 5.5f : 3.5f), position.y + 10,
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

// Once per run, whether the run ends at the stop or in a soft reset.
void RearWheelDrive::CountFinalDistance() {
    if (finalDistanceCounted_) {
        return;
    }
    finalDistanceCounted_ = true;
    if (Speedometer* speedometer = Speedometer::Instance()) {
        speedometer->SetFinalDistance(currentDistanceFloat);
    }
    if (PointsManager* points = PointsManager::Instance()) {
        points->AddTotalDistancePoints(currentDistanceFloat);
    }
    if (ResultScreenManager* result = ResultScreenManager::Instance()) {
        result->totalDistance = currentDistance;
    }
}

void RearWheelDrive::EndWait() {
    StartRoutine(EndWaitRoutine());
}

engine::Routine RearWheelDrive::EndWaitRoutine() {
    PointsManager* points = PointsManager::Instance();
    if (points != nullptr) {
        points->SetSpeedUp(true, true);
    }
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

bool RearWheelDrive::CanUseSoftReset() const {
    if (!afterJump || hasReseted) {
        return false;
    }
    switch (RemoteValueController::GetParameter(UseSoftResetKey, 1)) {
        case 1:
            return RegionUtils::IsChineseRegion();
        case 2:
            return true;
        default:
            return false;
    }
}

void RearWheelDrive::TrySoftResetGameplay() {
    if (CanUseSoftReset()) {
        SoftResetGameplay(true);
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->ResetGameplay();
    }
}

void RearWheelDrive::SoftResetGameplay(bool destroyCar) {
    if (hasReseted) {
        return;
    }
    hasReseted = true;
    StopLoop(ClipType::flyLoop);
    allowInputBoost = false;
    DisableBoost();
    allowBoost = false;
    braking = true;
    if (flyParticles) {
        flyParticles->SetActive(false);
    }
    const bool live = GameManager::liveOps;
    if (landing) {
        PointsManager* points = PointsManager::Instance();
        Speedometer* speedometer = Speedometer::Instance();
        landing = false;
        endHopPos = trans_->position();
        if (!live) {
            const float distance = endHopPos.z - startHopPos.z;
            if (speedometer != nullptr) {
                speedometer->SetLandingDistance(distance);
            }
            if (points != nullptr) {
                points->AddDistancePoints(distance);
            }
        }
    }
    flying = false;
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->finishTargetCameraPos = trans_->position();
        camera->SetState(CameraState::finish);
    }
    if (!live) {
        CountFinalDistance();
    }
    Vibration::PlayMediumVibe();
    if (destroyCar) {
        rigid_->SetKinematic(true);
        for (render::Renderer* renderer : renderers_) {
            renderer->enabled = false;
        }
        if (ParticleController* particles = ParticleController::Instance()) {
            particles->PlayParticles(ParticleController::Type::destroyParticles,
                                     trans_->position());
        }
    }
    const Vector3 position = trans_->position();
    const Vector3 origin{position.x, position.y + (itsWideVehicle ? 15.0f : 10.0f), position.z};
    physics::RaycastHit hit;
    if (physics::Physics::Raycast(origin, Vector3::down(), hit, 50, WaterMask())) {
        if (SfxManager* sfx = Sfx()) {
            sfx->PlaySound(ClipType::waterSplash);
        }
        if (EffectMaker* effects = EffectMaker::Instance()) {
            effects->Show(EffectTypeEnum::WaterSplash, hit.point);
        }
    }
    if (!live) {
        EndWait();
    } else if (LiveOpsManager* missions = LiveOpsManager::Instance();
               missions != nullptr && missions->IsLiveOpsFail()) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->ResetGameplay();
        }
    }
}

void RearWheelDrive::TeleportAtTheEnd() {
    if (!afterJump) {
        return;
    }
    if (!finishTrigger_) {
        finishTrigger_ = engine::FindFirstObject<FinishTrigger>();
    }
    if (finishTrigger_ && finishTrigger_->endPosTrans) {
        rigid_->SetPosition(finishTrigger_->endPosTrans->position());
        rigid_->SetRotation(engine::Quaternion::identity());
        landing = true;
    }
}

}  // namespace game

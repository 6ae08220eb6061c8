#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/WheelHit.h"
#include "progression/cars/CarSettings.h"
#include "progression/upgrades/CarParameters.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class ConstantForce;
class Rigidbody;
class SkidMarks;
class WheelCollider;
class WheelSuspension;
}  // namespace physics
namespace render {
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace render

namespace game {

class CarDamageController;
class FinishTrigger;

// The player's car: a rigid body on wheel colliders driven by one control, holding the screen.
// Held, the rear wheels drive; released, every wheel brakes. The parameter trigger at the top
// of the slope sets the car's tuning and starts the ground boost; the jump trigger launches it;
// after landing it brakes and steers itself to a stop, the flag is planted and the run ends.
class RearWheelDrive final : public engine::Behaviour {
public:
    static constexpr float minVelocityMagnitude = 0.5f;
    static constexpr int kConstraintsBeforeRun = 106;
    static constexpr int kConstraintsDuringRun = 98;
    static constexpr int kConstraintsTakeOffLock = 112;
    static constexpr int kConstraintsAfterLanding = 0;
    static constexpr const char* UseSoftResetKey = "_GAME_SHOW_END_PANEL_VARIANT";

    // Editor values.
    bool INACTIVE = false;
    engine::Handle<CarDamageController> carDamageController;
    bool itsElectricCar = false;
    bool itsAirplane = false;
    float performanceAccelerationMultiplier = 1;
    float performanceFlyBoostMultiplier = 1;
    float maxAngle = 30;
    float maxTorque = 300;
    float skidmarkWidth = 0.33f;
    engine::Handle<render::MeshRenderer> stopMatRend;
    engine::Handle<render::MeshRenderer> stopMatRend2;
    int stopMatIndex = 0;
    engine::Color stopMatColorOn = engine::Color::red();
    engine::Color stopMatColorOff = engine::Color::white();
    engine::Handle<engine::GameObject> flyParticles;
    engine::Handle<engine::GameObject> capsuleHelper;
    std::vector<engine::Handle<render::ParticleSystem>> exhoustParticles;
    std::vector<engine::Handle<render::ParticleSystem>> boostParticles;
    bool SHOW_TRIGGER_DEBUG = false;
    engine::PersistentEvent OnCarStartEvent;
    engine::PersistentEvent OnCarStopEvent;
    engine::PersistentEvent ParametersSetEvent;
    engine::PersistentEvent CarJumpEvent;
    engine::PersistentEvent FirstCollisionEvent;

    // Run state, readable by the run's other parts and by tests.
    engine::Vector3 currentRigidbodyVelocity;
    float currentRigidbodySpeedMagnitudeMS = 0;
    float currentRigidbodyForwardSpeedMagnitudeMS = 0;
    bool brakin = false;
    bool forceBraking = false;
    bool addFlyingBoost = false;
    bool allowBoost = false;
    bool allowInputBoost = true;
    bool startedBoost = false;
    bool flying = false;
    bool afterJump = false;
    bool landing = false;
    bool braking = false;
    bool hasReseted = false;
    bool afterFirstHit = false;
    bool allWheelsInAir = false;
    bool drifting = false;
    bool haveMoreBoost = false;
    float moreBoostFactor = 1;
    bool itsWideVehicle = false;
    float boostVelocity = 1;
    float boostVelocityScaleFactor = 1;
    float targetAccelerationBoost = 0;
    float targetFlyBoost = 0;
    float targetFlyingBoostTime = 0;
    float currentFlyingBoostTime = 0;
    float currentAngle = 0;
    float enginePitchMin = 0.01f;
    float exhoustParticlesFactor = 0;
    double jumpTime = 0;
    engine::Vector3 startHopPos;
    engine::Vector3 endHopPos;
    int currentDistance = 0;
    float currentDistanceFloat = 0;
    bool useWheelTrans = true;

    ~RearWheelDrive() override;

    void Init(const CarSettings& settings);
    void SelectCar();
    bool selected() const { return selected_; }
    void SetParameters(const CarParameters& parameters);
    void EnableBoost();
    void DisableBoost();
    void SetBrakeMatColor(engine::Color c);
    float SetExhoustParticles(float fill);
    float SetBoostParticles(float fill);

    void Jump();
    void TeleportAtTheEnd();
    bool CanUseSoftReset() const;
    void TrySoftResetGameplay();
    void SoftResetGameplay(bool destroyCar);

    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionStay(const physics::Collision& collision) override;

    physics::Rigidbody* rigid() const { return rigid_; }
    const std::vector<physics::WheelCollider*>& wheels() const { return wheels_; }

private:
    void OnGameplayStart();
    void OnGameplayStop();
    void BrakeOn();
    void BrakeOff();
    void StepControl(bool held, bool pressed, bool released, float dt);
    void StepWheels(float motorTorque);
    void StepSkidMarks(float dt);
    void StepAutomaticBoost(float dt);
    void Land();
    void PlayRandomHitSound();
    void FirstLateHit();
    void CountFinalDistance();
    void EndWait();
    engine::Routine JumpSpeedRoutine();
    engine::Routine RotationRestoreRoutine(int constraints, float delay);
    engine::Routine DamageEnableRoutine(float delay);
    engine::Routine LandingBrakeRoutine();
    engine::Routine SteerTowards(float target);
    engine::Routine EndWaitRoutine();

    engine::Transform* trans_ = nullptr;
    physics::Rigidbody* rigid_ = nullptr;
    physics::WheelSuspension* suspension_ = nullptr;
    physics::ConstantForce* downforce_ = nullptr;
    engine::Handle<FinishTrigger> finishTrigger_;
    std::vector<physics::WheelCollider*> wheels_;
    std::vector<engine::Transform*> wheelCollidersTrans_;
    std::vector<engine::Transform*> wheelsTrans_;
    std::vector<render::ParticleSystem*> wheelParticles_;
    std::vector<int> skidmarksID_;
    std::vector<physics::WheelHit> wheelHits_;
    // Found when the car is chosen; the per-frame marks never search the scene.
    engine::Handle<physics::SkidMarks> skidMarks_;
    std::vector<render::Renderer*> renderers_;
    std::shared_ptr<render::Material> myStopMat_;
    std::shared_ptr<render::Material> myStopMat2_;
    engine::Color exhoustParticlesColor_ = engine::Color::white();
    engine::Color boostParticlesColor_ = engine::Color::gray();
    float defaultDampingRatio_ = 0;
    float defaultNaturalFrequency_ = 0;
    float motorTorque_ = 0;
    bool selected_ = false;
    bool finalDistanceCounted_ = false;
    bool subscribed_ = false;
    engine::Event<>::Id startId_ = 0;
    engine::Event<>::Id stopId_ = 0;
};

}  // namespace game

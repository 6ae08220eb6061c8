#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "progression/cars/CarSettings.h"
#include "progression/upgrades/CarParameters.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace physics {
class Rigidbody;
class WheelCollider;
}  // namespace physics
namespace render {
class MeshRenderer;
class ParticleSystem;
}  // namespace render

namespace game {

class CarBoosts;
class CarContacts;
class CarDamageController;
class CarDriving;
class CarLooks;
class CarRunEnd;
class CarTakeOff;
struct CarRig;

// The player's car: a rigid body on wheel colliders driven by one control, holding the screen.
// Held, the rear wheels drive; released, every wheel brakes. The parameter trigger at the top
// of the slope sets the car's tuning and starts the ground boost; the jump trigger launches it;
// after landing it brakes and steers itself to a stop, the flag is planted and the run ends.
// The car keeps its state and its public operations here and hands the work to helpers it
// owns: driving and braking, boosts, looks and sounds, the take-off, contacts and landing, and
// the run's end.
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

    RearWheelDrive();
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

    physics::Rigidbody* rigid() const;
    const std::vector<physics::WheelCollider*>& wheels() const;

private:
    void OnGameplayStart();
    void OnGameplayStop();
    void CollectWheels();

    // Declared in the order they are built: each helper may use those above it.
    std::unique_ptr<CarRig> rig_;
    std::unique_ptr<CarLooks> looks_;
    std::unique_ptr<CarBoosts> boosts_;
    std::unique_ptr<CarDriving> driving_;
    std::unique_ptr<CarRunEnd> runEnd_;
    std::unique_ptr<CarTakeOff> takeOff_;
    std::unique_ptr<CarContacts> contacts_;
    bool selected_ = false;
    engine::Event<>::Connection startConnection_;
    engine::Event<>::Connection stopConnection_;
};

}  // namespace game

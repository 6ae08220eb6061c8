#pragma once

#include <array>

#include "gameplay/camera/CameraState.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"
#include "progression/cars/CarSettings.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine
namespace physics {
class Rigidbody;
}
namespace render {
class Camera;
}

namespace game {

// The follow camera: a rig that follows the car, with a child camera that slides to an offset
// in the rig's axes and looks back at the rig's origin. Each state sets the easing rates and the
// field of view it eases to once (SetState); the late update, which runs after the car has
// moved in this frame, computes the targets of the state in use. Rotation, offset and field of
// view ease in real time, the position smoothing and the draw mode's turn in game time.
class CameraMove final : public SceneSingleton<CameraMove> {
public:
    using State = CameraState;

    // Shake angle, degrees.
    static inline float amplitude = 0.225f;

    State cameraState = State::start;
    State prevState = State::start;

    engine::Handle<render::Camera> cam;
    engine::Handle<engine::Transform> camTrans;
    engine::Handle<engine::Transform> trans;
    // Set by the car roster when a car has loaded.
    engine::Handle<engine::Transform> target;
    engine::Handle<physics::Rigidbody> targetRigid;

    // Field of view, degrees; the one the scene starts with comes back for a narrow car.
    float targetFieldOfView = 60;
    float startTargetFieldOfView = 60;
    // Easing rates, per second: the rig's rotation, the field of view, the child's offset.
    float speed = 4;
    float speedFieldOfViewChange = 1;
    float camLocalPosSpeed = 1;
    // Smoothing time of the rig's position, seconds.
    float cameraSmoothDampMaxSpeed = 0.05f;

    // Child camera offsets in the rig's axes, metres.
    engine::Vector3 deltaVector0;
    engine::Vector3 deltaVector1;
    engine::Vector3 flyingAndLandingTargetDelta{0, 24, 0};
    engine::Vector3 additionalDeltaVectorLiveOps;
    engine::Vector3 additionalDeltaVectorCloseToTarget;

    // Rig rotations, Euler degrees.
    engine::Vector3 rotationEuler0{-45, 0, 0};
    engine::Vector3 rotationEuler1{-66, 0, 0};
    engine::Vector3 rotationEulerLiveOps{-45, -60, 0};
    engine::Vector3 rotationEulerCloseToTarget;
    engine::Vector3 flyingAndLandingTargetRotationEuler{-60, 75, 0};
    engine::Vector3 finishTargetRotationEuler{-30, 75, 0};
    engine::Vector3 currentRotationEuler;

    // Car speed (m/s) to the 0..1 blend between the slow and the fast set-up.
    float velocityMagnitudeRotationFactor = 0.1f;
    // Offset of the rig's position target from the car, metres.
    engine::Vector3 deltaPos{0, 0, 1};
    engine::Vector3 currentTargetPosition;
    engine::Vector3 currentVelocityRef;
    // Where the car stopped; set by the car when the run ends.
    engine::Vector3 finishTargetCameraPos;

    // The orbiting yaw of the flight and finish states (degrees) and its rate (degrees/s).
    float currentTargetRotationIncrement = 0;
    float currentTargetRotationIncrementDelta = 0;

    engine::Quaternion targetRotation;
    engine::Vector3 targetCamTransLocalPosition;
    bool updatePos = false;
    bool updateRot = false;

    // Set by the car once it has passed the level's autorotation distance: the flight states
    // turn back to the level's heading instead of orbiting.
    bool disableAutoRotation = false;
    bool enableAdditionalDeltaRotation = false;
    engine::Vector3 additionalCamDeltaRotation;

    // The five local rotations of the child camera that the shake draws from.
    std::array<engine::Quaternion, 5> shakeRotationDelta;
    int currentShakeDeltaIndex = 0;

    CameraMove();

    void SetState(State camState);
    bool Shake() const { return shake; }
    void SetShake(bool value);
    // The draw mode, a wide vehicle or the level's own wish.
    bool ItsWideCam() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    void ApplyStartFieldOfView();
    void UpdateTargets(float velocityBlend, float realDelta, float gameDelta);
    void UpdateFlightOrbit(float realDelta, float gameDelta);
    void EaseSpeed(float realDelta);

    bool shake = false;
    // The jump's easing of `speed` toward its goal; a later state ends it.
    bool speedEasing_ = false;
    bool speedEasingFirstFrame_ = false;
    float speedEasingGoal_ = 0;
    engine::RandomGenerator shakeRandom_{0x5eed};
    engine::Event<const CarSettings&>::Connection selectedCar_;
    engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>::Connection
        levelLoaded_;
};

}  // namespace game

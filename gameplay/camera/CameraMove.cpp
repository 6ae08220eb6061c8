/*
 * Steers the camera rig behind the car through the stages of a run. SetState picks goals and
 * easing rates for a stage and moves nothing itself; LateUpdate then works out the frame's targets
 * through UpdateTargets and eases the rig, its camera child and the field of view towards them.
 * The rig carries the followed position and the view direction, while the child carries the local
 * offset and the shake. Start must run first, since it finds the child and its camera and
 * subscribes to the car and level events.
 */
#include "gameplay/camera/CameraMove.h"

#include <cmath>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "progression/cars/NewCarCounterManager.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp01;

namespace {

// The field of view of the start states with a wide camera, degrees.
constexpr float kWideStartFieldOfView = 90;
// Fields of view of the later states, degrees; the flight ones depend on the level alone.
constexpr float kDownhillFieldOfView = 120;
constexpr float kBeforeJumpFieldOfView = 90;
constexpr float kJumpFieldOfView = 100;
constexpr float kJumpWideFieldOfView = 120;
constexpr float kLandingFieldOfView = 60;
constexpr float kLandingWideFieldOfView = 87.5f;
constexpr float kCloseToTargetFieldOfView = 60;
// The smoothing time of the rig's position in the states that set it, seconds.
constexpr float kStateSmoothTime = 0.05f;
// The jump eases the rotation rate up to this, and its orbit starts at this yaw rate
// (degrees per second), slowing by one degree per second each second.
constexpr float kJumpRotationSpeed = 32;
constexpr float kJumpOrbitRate = 20;
// Easing by a fraction of what is left never quite arrives, so the rate is set to its goal once it
// is this close.
constexpr float kSpeedEasingDone = 0.1f;
// The finish orbit speeds up by one degree per second each second to this, degrees/s.
constexpr float kFinishOrbitRateMax = 40;
// How fast the flight turns back to the level's heading, degrees of yaw per game second.
constexpr float kReturnRate = 30;
// Wide views turn back twice as fast: 90 degrees take 1.5 game seconds instead of 3.
constexpr float kWideReturnRate = 60;
// The field of view stops easing this close to its target, degrees.
constexpr float kFieldOfViewSnap = 0.05f;

LevelSelectController* Level() {
    return LevelSelectController::Instance();
}

// Without a level controller the answer is no.
bool LevelUsesWideCam() {
    LevelSelectController* level = Level();
    return level != nullptr && level->UseAlwaysWideCam();
}

}  // namespace

// The first entry is the resting rotation; the other four tilt or roll it by the amplitude. They
// are worked out once, so changing the amplitude later does not alter them.
CameraMove::CameraMove() {
    shakeRotationDelta = {Quaternion::Euler(90, 0, 0), Quaternion::Euler(90 - amplitude, 0, 0),
                          Quaternion::Euler(90 + amplitude, 0, 0),
                          Quaternion::Euler(90, 0, amplitude),
                          Quaternion::Euler(90, 0, -amplitude)};
}

// Live ops or the level can force the wide view; otherwise the selected car decides, and without a
// car manager the view is not wide.
bool CameraMove::ItsWideCam() const {
    if (GameManager::liveOps || LevelUsesWideCam()) {
        return true;
    }
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    return cars != nullptr && cars->ItsWideVehicle();
}

// A value that a state does not set carries over from the one before: start and finish keep the
// field of view target, and jump keeps the rate at which it changes.
void CameraMove::SetState(State camState) {
    prevState = cameraState;
    cameraState = camState;
    // Stops the easing begun by a jump. Otherwise the next frames would keep pulling the new
    // state's speed, such as landing's 8, towards 32.
    speedEasing_ = false;
    switch (camState) {
        case State::start:
        // The orbit's rate is not reset here, so the finish orbit goes on from the rate the flight
        // left behind.
        case State::finish: {
            const bool wide = ItsWideCam();
            speed = wide ? 16 : 4;
            speedFieldOfViewChange = wide ? 4 : 1;
            camLocalPosSpeed = wide ? 4 : 1;
            break;
        }
        case State::downhill: {
            const bool wide = ItsWideCam();
            targetFieldOfView = kDownhillFieldOfView;
            speed = wide ? 8 : 4;
            speedFieldOfViewChange = wide ? 2 : 0.75f;
            camLocalPosSpeed = 1;
            cameraSmoothDampMaxSpeed = kStateSmoothTime;
            break;
        }
        case State::beforeJump:
            targetFieldOfView = kBeforeJumpFieldOfView;
            speed = 2;
            speedFieldOfViewChange = 1;
            camLocalPosSpeed = 1;
            cameraSmoothDampMaxSpeed = kStateSmoothTime;
            break;
        // The speed is left as it was and eased from there: coming from beforeJump it starts at 2,
        // and a frame of 0.02 s brings it to about 2.6.
        case State::jump:
            targetFieldOfView = LevelUsesWideCam() ? kJumpWideFieldOfView : kJumpFieldOfView;
            speedEasing_ = true;
            speedEasingFirstFrame_ = true;
            speedEasingGoal_ = kJumpRotationSpeed;
            camLocalPosSpeed = 1;
            cameraSmoothDampMaxSpeed = kStateSmoothTime;
            // Restarts only the rate; the angle gathered so far is kept, so the view does not
            // snap.
            currentTargetRotationIncrementDelta = kJumpOrbitRate;
            break;
        case State::landing:
            targetFieldOfView = LevelUsesWideCam() ? kLandingWideFieldOfView : kLandingFieldOfView;
            speed = 8;
            speedFieldOfViewChange = 1;
            camLocalPosSpeed = 1;
            cameraSmoothDampMaxSpeed = kStateSmoothTime;
            break;
        case State::startLiveOps:
            targetFieldOfView = kWideStartFieldOfView;
            speed = 16;
            speedFieldOfViewChange = 2;
            camLocalPosSpeed = 6;
            cameraSmoothDampMaxSpeed = kStateSmoothTime;
            break;
        case State::closeToTarget:
            targetFieldOfView = kCloseToTargetFieldOfView;
            speed = 4;
            speedFieldOfViewChange = 1;
            camLocalPosSpeed = 1;
            break;
    }
}

void CameraMove::SetShake(bool value) {
    shake = value;
    if (!shake && camTrans) {
        camTrans->SetLocalRotation(shakeRotationDelta[currentShakeDeltaIndex]);
    }
}

void CameraMove::Start() {
    updatePos = true;
    updateRot = true;
    trans = &transform();
    if (transform().childCount() > 0) {
        engine::Transform& child = *transform().GetChild(0);
        camTrans = &child;
        cam = child.GetComponent<render::Camera>();
    }
    // A missing camera is logged and the rig still follows the car; only the field of view is then
    // left alone.
    if (!cam) {
        engine::Console::LogError("CameraMove on '" + gameObject().name() +
                                  "': its first child has no camera");
    }
    SetState(GameManager::liveOps ? State::startLiveOps : State::start);
    // Must follow SetState and precede ApplyStartFieldOfView. The start state keeps the configured
    // field of view, and this copy lets it return when a wide car is swapped for a normal one.
    startTargetFieldOfView = targetFieldOfView;
    ApplyStartFieldOfView();
    // The handlers capture this object, so OnDestroy has to disconnect them before it goes away.
    selectedCar_ = NewCarCounterManager::SelectedCarEvent.Connect(
        [this](const CarSettings&) { ApplyStartFieldOfView(); });
    levelLoaded_ = LevelSelectController::LevelLoadedEvent.Connect(
        [this](const std::string&, bool loaded, const std::vector<engine::GameObject*>*) {
            if (loaded) {
                ApplyStartFieldOfView();
            }
        });
}

void CameraMove::OnDestroy() {
    selectedCar_.Disconnect();
    levelLoaded_.Disconnect();
}

// Limited to the start states, so a car or level event during a run does not disturb the field of
// view.
void CameraMove::ApplyStartFieldOfView() {
    if (cameraState == State::start || cameraState == State::startLiveOps) {
        targetFieldOfView = ItsWideCam() ? kWideStartFieldOfView : startTargetFieldOfView;
    }
}

// Each call covers a share of the remaining distance equal to the real frame time. The first frame
// after a jump begins may not end the easing, even when the speed is already at its goal.
void CameraMove::EaseSpeed(float realDelta) {
    speed = engine::Mathf::Lerp(speed, speedEasingGoal_, realDelta);
    if (!speedEasingFirstFrame_ && std::fabs(speed - speedEasingGoal_) <= kSpeedEasingDone) {
        speed = speedEasingGoal_;
        speedEasing_ = false;
    }
    speedEasingFirstFrame_ = false;
}

// Has two modes. With automatic rotation on, the view orbits on real time at a falling rate: from
// 20 degrees per second it stops after 20 seconds, having turned about 200 degrees. With it off,
// the view turns back on game time, so slow motion slows the turn as well.
void CameraMove::UpdateFlightOrbit(float realDelta, float gameDelta) {
    if (disableAutoRotation) {
        const float rate = ItsWideCam() ? kWideReturnRate : kReturnRate;
        // The goal is the negative of the configured yaw, so that the sum made in UpdateTargets
        // ends at zero: a yaw of 40 leads to an increment of -40.
        currentTargetRotationIncrement =
            engine::Mathf::MoveTowards(currentTargetRotationIncrement,
                                       -flyingAndLandingTargetRotationEuler.y, rate * gameDelta);
        return;
    }
    currentTargetRotationIncrement -= currentTargetRotationIncrementDelta * realDelta;
    currentTargetRotationIncrementDelta =
        engine::Mathf::Max(currentTargetRotationIncrementDelta - realDelta, 0.0f);
}

// Fills in the targets only and reads the car without a check, so the caller must have made sure
// that there is one.
void CameraMove::UpdateTargets(float velocityBlend, float realDelta, float gameDelta) {
    const engine::Transform& car = *target;
    // The ground states look along the car, tilting from the slow to the fast angle with speed.
    const auto followCar = [&] {
        Vector3 angles = Vector3::Lerp(rotationEuler0, rotationEuler1, velocityBlend);
        angles.y = car.eulerAngles().y;
        targetRotation = car.rotation() * Quaternion::Euler(angles);
    };
    switch (cameraState) {
        case State::start:
            targetCamTransLocalPosition = deltaVector1;
            followCar();
            break;
        case State::downhill:
            // A car at rest gets the first offset, one at full blend the second, and a blend of
            // 0.5 the midpoint.
            targetCamTransLocalPosition = Vector3::Lerp(deltaVector0, deltaVector1, velocityBlend);
            followCar();
            break;
        case State::beforeJump:
        case State::jump:
        case State::landing: {
            targetCamTransLocalPosition = flyingAndLandingTargetDelta;
            UpdateFlightOrbit(realDelta, gameDelta);
            // These angles are not combined with the car's rotation, so a tumbling car does not
            // tumble the view.
            Vector3 angles = flyingAndLandingTargetRotationEuler;
            angles.y += currentTargetRotationIncrement;
            if (enableAdditionalDeltaRotation) {
                angles = angles + additionalCamDeltaRotation;
            }
            targetRotation = Quaternion::Euler(angles);
            break;
        }
        case State::finish: {
            targetCamTransLocalPosition = flyingAndLandingTargetDelta;
            currentTargetRotationIncrement -= currentTargetRotationIncrementDelta * realDelta;
            currentTargetRotationIncrementDelta = engine::Mathf::Min(
                currentTargetRotationIncrementDelta + realDelta, kFinishOrbitRateMax);
            Vector3 angles = finishTargetRotationEuler;
            angles.y += currentTargetRotationIncrement;
            targetRotation = Quaternion::Euler(angles);
            // Replaces the followed position that LateUpdate set just before the call, so the rig
            // heads for a fixed place instead of the car.
            currentTargetPosition = finishTargetCameraPos;
            break;
        }
        case State::startLiveOps:
            targetCamTransLocalPosition = additionalDeltaVectorLiveOps;
            currentRotationEuler =
                Vector3::Lerp(currentRotationEuler, rotationEulerLiveOps, Clamp01(gameDelta));
            targetRotation = car.rotation() * Quaternion::Euler(currentRotationEuler);
            break;
        case State::closeToTarget:
            targetCamTransLocalPosition = additionalDeltaVectorCloseToTarget;
            // The step is the speed blend itself, not a time: a car at rest leaves the angles as
            // they are, and a blend of 1 reaches the goal in one frame.
            currentRotationEuler =
                Vector3::Lerp(currentRotationEuler, rotationEulerCloseToTarget, velocityBlend);
            targetRotation = Quaternion::Euler(currentRotationEuler);
            break;
    }
}

void CameraMove::LateUpdate() {
    // Without a target nothing moves, the shake and the field of view included.
    if (!target) {
        return;
    }
    // Two clocks are used: most easing runs on real time and stays smooth in slow motion, while
    // following the car's position runs on game time, in step with the car.
    const float realDelta = engine::Time::unscaledDeltaTime();
    const float gameDelta = engine::Time::deltaTime();
    if (speedEasing_) {
        EaseSpeed(realDelta);
    }
    const float velocity = targetRigid ? targetRigid->velocity().magnitude() : 0;
    // With a factor of 0.02, a velocity of 25 gives a blend of 0.5 and anything from 50 up gives
    // 1. Without a rigidbody the blend is 0.
    const float blend = Clamp01(velocity * velocityMagnitudeRotationFactor);
    currentTargetPosition = target->position() + deltaPos;
    UpdateTargets(blend, realDelta, gameDelta);

    if (camTrans) {
        camTrans->SetLocalPosition(Vector3::Lerp(camTrans->localPosition(),
                                                 targetCamTransLocalPosition,
                                                 Clamp01(realDelta * camLocalPosSpeed)));
    }
    engine::Transform& rig = transform();
    // A quarter of the speed is the share covered per second: speed 16 in a frame of 0.02 s turns
    // the rig 8 percent of the way.
    if (updateRot) {
        rig.SetRotation(
            Quaternion::Lerp(rig.rotation(), targetRotation, speed * 0.25f * realDelta));
    }
    // Despite its name, cameraSmoothDampMaxSpeed is passed as the smoothing time; the top speed is
    // unlimited. The velocity reference has to persist between frames for the motion to stay
    // smooth.
    if (updatePos) {
        rig.SetPosition(Vector3::SmoothDamp(rig.position(), currentTargetPosition,
                                            currentVelocityRef, cameraSmoothDampMaxSpeed,
                                            engine::Mathf::Infinity, gameDelta));
    }
    // Each frame replaces the child's local rotation with one from the table, so the shake never
    // adds up to a drift.
    if (shake && camTrans) {
        currentShakeDeltaIndex = shakeRandom_.Range(0, static_cast<int>(shakeRotationDelta.size()));
        camTrans->SetLocalRotation(shakeRotationDelta[currentShakeDeltaIndex]);
    }
    if (cam && cam->fieldOfView != targetFieldOfView) {
        float fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, targetFieldOfView,
                                                realDelta * speedFieldOfViewChange);
        // Landing exactly on the target makes the comparison above false in later frames, which
        // ends the easing.
        if (std::fabs(fieldOfView - targetFieldOfView) <= kFieldOfViewSnap) {
            fieldOfView = targetFieldOfView;
        }
        cam->fieldOfView = fieldOfView;
    }
}

// SetState overwrites camLocalPosSpeed in every state, so a value given for it before Start does
// not survive Start. One given for targetFieldOfView does count in a normal start, because the
// start state leaves it alone.
void CameraMove::Register(engine::ComponentRegistry& registry) {
    registry.Register<CameraMove>("CameraMove")
        .Field("targetFieldOfView", &CameraMove::targetFieldOfView)
        .Field("camLocalPosSpeed", &CameraMove::camLocalPosSpeed)
        .Field("cameraSmoothDampMaxSpeed", &CameraMove::cameraSmoothDampMaxSpeed)
        .Field("deltaVector0", &CameraMove::deltaVector0)
        .Field("deltaVector1", &CameraMove::deltaVector1)
        .Field("flyingAndLandingTargetDelta", &CameraMove::flyingAndLandingTargetDelta)
        .Field("additionalDeltaVectorLiveOps", &CameraMove::additionalDeltaVectorLiveOps)
        .Field("additionalDeltaVectorCloseToTarget",
               &CameraMove::additionalDeltaVectorCloseToTarget)
        .Field("rotationEuler0", &CameraMove::rotationEuler0)
        .Field("rotationEuler1", &CameraMove::rotationEuler1)
        .Field("rotationEulerLiveOps", &CameraMove::rotationEulerLiveOps)
        .Field("rotationEulerCloseToTarget", &CameraMove::rotationEulerCloseToTarget)
        .Field("flyingAndLandingTargetRotationEuler",
               &CameraMove::flyingAndLandingTargetRotationEuler)
        .Field("finishTargetRotationEuler", &CameraMove::finishTargetRotationEuler)
        .Field("velocityMagnitudeRotationFactor", &CameraMove::velocityMagnitudeRotationFactor)
        .Field("deltaPos", &CameraMove::deltaPos);
}

}  // namespace game

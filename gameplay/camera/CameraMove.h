#pragma once

#include <vector>

#include "gameplay/camera/CameraState.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace physics {
class Rigidbody;
}

namespace game {

// The follow camera as the run sees it: its state, its target and the switches the car sets.
// It keeps every state it was given so the run can be followed; the easing and framing of the
// rig come later.
class CameraMove final : public SceneSingleton<CameraMove> {
public:
    using State = CameraState;

    State cameraState = State::start;
    State prevState = State::start;
    std::vector<State> stateHistory;
    bool disableAutoRotation = false;
    bool enableAdditionalDeltaRotation = false;
    engine::Vector3 additionalDeltaRotation;
    engine::Vector3 finishTargetCameraPos;
    engine::Handle<engine::Transform> target;
    engine::Handle<physics::Rigidbody> targetRigid;

    void SetState(State state);
    bool Shake() const { return shake_; }
    void SetShake(bool shake) { shake_ = shake; }

private:
    bool shake_ = false;
};

}  // namespace game

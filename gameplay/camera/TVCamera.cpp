/*
 * Places the TV camera relative to whichever car the follow camera currently targets, so it holds
 * no car of its own. SetCamera picks the mode, and LateUpdate runs only for the chase, which
 * switches updates on.
 */
#include "gameplay/camera/TVCamera.h"

#include "gameplay/camera/CameraMove.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

engine::Transform* Car() {
    CameraMove* follow = CameraMove::Instance();
    return follow != nullptr ? follow->target.get() : nullptr;
}

}  // namespace

void TVCamera::Awake() {
    if (!cam) {
        cam = GetComponent<render::Camera>();
    }
    // Only a chasing camera moves by itself.
    SetReceivesUpdates(false);
}

// The chase is unparented so that the car's motion does not carry the camera on top of the easing.
// Its position is not reset, so it eases in from where it stands.
void TVCamera::SetCamera(bool lerp, engine::Vector3 delta, float speed) {
    lerpSpeed = speed;
    if (cam) {
        cam->SetEnabled(true);
    }
    engine::Transform& self = transform();
    if (lerp) {
        self.SetParent(nullptr);
        lerpTargetDelta = delta;
        self.SetRotation(engine::Quaternion::identity());
        SetReceivesUpdates(true);
        return;
    }
    self.SetParent(Car(), false);
    self.SetLocalPosition(delta);
    self.SetLocalRotation(engine::Quaternion::identity());
    SetReceivesUpdates(false);
}

void TVCamera::LateUpdate() {
    engine::Transform* car = Car();
    if (car == nullptr) {
        return;
    }
    engine::Transform& self = transform();
    const engine::Vector3 goal = car->TransformPoint(lerpTargetDelta);
    // At a rate of 12 and a 1/60 s frame the step covers 0.2 of the remaining gap. The clamp keeps
    // a long frame from overshooting.
    self.SetPosition(engine::Vector3::Lerp(
        self.position(), goal, engine::Mathf::Clamp01(lerpSpeed * engine::Time::deltaTime())));
    self.LookAt(*car);
}

void TVCamera::Register(engine::ComponentRegistry& registry) {
    registry.Register<TVCamera>("TVCamera")
        .Field("lerpSpeed", &TVCamera::lerpSpeed)
        .Field("cam", &TVCamera::cam);
}

}  // namespace game

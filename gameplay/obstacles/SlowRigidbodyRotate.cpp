/*
 * Raises a body's angular drag after its collider takes a hit and restores it when the time is up.
 * Awake hooks into the RigidEventSender on the body's object, adding one if needed;
 * OnBodyCollision sets the end time and starts the SlowRotate routine, which waits for that time
 * to pass.
 */
#include "gameplay/obstacles/SlowRigidbodyRotate.h"

#include "gameplay/obstacles/RigidEventSender.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

struct SlowedState {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit SlowedState(engine::Engine&) {}
    void OnFrame() {}
    bool isRigidSlowed = false;
    double timeToEnd = 0;
};

SlowedState& Shared() {
    return engine::EngineLocal<SlowedState>::Get();
}

}  // namespace

void SlowRigidbodyRotate::Register(engine::ComponentRegistry& registry) {
    registry.Register<SlowRigidbodyRotate>("SlowRigidbodyRotate");
}

bool SlowRigidbodyRotate::IsRigidSlowed() {
    return Shared().isRigidSlowed;
}

double SlowRigidbodyRotate::TimeToEndSlowingRotate() {
    return Shared().timeToEnd;
}

void SlowRigidbodyRotate::Awake() {
    rigid = gameObject().GetComponentInParent<physics::Rigidbody>();
    if (rigid == nullptr) {
        // isRigid is still false at this point, which keeps OnDisable from using the null body.
        engine::Destroy(this);
        return;
    }
    isRigid = true;
    collider = GetComponent<physics::Collider>();
    Shared().isRigidSlowed = false;
    defaultAngularDrag = rigid->angularDrag();
    engine::GameObject& bodyObject = rigid->gameObject();
    rigidEvents = bodyObject.GetComponent<RigidEventSender>();
    // An existing sender is reused, so several instances under one body listen to the same one.
    if (rigidEvents == nullptr) {
        rigidEvents = bodyObject.AddComponent<RigidEventSender>();
    }
    enterConnection_ = rigidEvents->OnCollisionEnterEvent.Connect(
        [this](physics::Collider& hit) { OnBodyCollision(hit); });
}

void SlowRigidbodyRotate::OnBodyCollision(physics::Collider& hit) {
    // The sender reports the colliders of both sides and of the whole body, so hits that don't
    // involve this object's own collider are filtered out.
    if (&hit != collider || !isActiveAndEnabled()) {
        return;
    }
    SlowedState& shared = Shared();
    // A later hit moves the end instead of adding to it: hits at 10.0 s and 10.8 s end the slowing
    // after 12.3 s, not 13 s.
    shared.timeToEnd = engine::Time::time() + kSlowSeconds;
    if (!shared.isRigidSlowed) {
        slowing_ = StartRoutine(SlowRotate());
    }
}

engine::Routine SlowRigidbodyRotate::SlowRotate() {
    SlowedState& shared = Shared();
    shared.isRigidSlowed = true;
    // Computed from the stored default and not from the current drag, so repeated slowing can't
    // multiply up: 0.05 becomes 0.5 each time.
    rigid->SetAngularDrag(defaultAngularDrag * kDragFactor);
    while (true) {
        co_await engine::NextFrame{};
        // The end time is read afresh after each wait, because hits in the meantime may have moved
        // it.
        if (engine::Time::time() > Shared().timeToEnd) {
            break;
        }
    }
    rigid->SetAngularDrag(defaultAngularDrag);
    Shared().isRigidSlowed = false;
}

void SlowRigidbodyRotate::OnDisable() {
    if (!isRigid) {
        return;
    }
    // The routine is stopped before it reaches its own cleanup, so the drag and the shared flag
    // are put back here.
    StopRoutine(slowing_);
    Shared().isRigidSlowed = false;
    rigid->SetAngularDrag(defaultAngularDrag);
}

}  // namespace game

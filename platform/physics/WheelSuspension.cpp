/*
 * Derives spring, damper and force point for the wheels under a body from a frequency, a damping
 * ratio and a shift. Apply looks up the body and its wheels, and FixedUpdate retunes those cached
 * handles, so a wheel added later waits for the next Apply.
 */
#include "platform/physics/WheelSuspension.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace physics {

void WheelSuspension::Start() {
    Apply();
}

void WheelSuspension::FixedUpdate() {
    Tune();
}

void WheelSuspension::Apply() {
    body_ = gameObject().GetComponentInParent<Rigidbody>();
    wheels_.clear();
    if (body_) {
        for (WheelCollider* wheel : body_->gameObject().GetComponentsInChildren<WheelCollider>()) {
            wheels_.emplace_back(wheel);
        }
    }
    Tune();
}

void WheelSuspension::Tune() {
    Rigidbody* body = body_.get();
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 centerOfMass = body->centerOfMass();
    for (const auto& handle : wheels_) {
        WheelCollider* wheel = handle.get();
        const float sprung = wheel != nullptr ? wheel->sprungMass() : 0.0f;
        // A wheel that is gone or carries no sprung mass is skipped and keeps its last values.
        if (sprung <= 0) {
            continue;
        }
        JointSpring& spring = wheel->suspensionSpring;
        spring.spring = sprung * naturalFrequency * naturalFrequency;
        // With the defaults and 250 sprung, the spring is 25000 and the damper 1.6·√(25000·250) =
        // 4000.
        spring.damper = 2 * dampingRatio * std::sqrt(spring.spring * sprung);
        // Height of the tyre's contact point at rest, in the body's axes.
        const engine::Vector3 mount = body->transform().InverseTransformPoint(
            wheel->transform().TransformPoint(wheel->center));
        // A suspensionDistance of 0.3 and a targetPosition of 0.5 give 0.15 of travel below the
        // mount.
        const float restTravel =
            std::max(wheel->suspensionDistance, 0.0f) * (1 - spring.targetPosition);
        const float base = mount.y - restTravel - wheel->radius;
        wheel->forceAppPointDistance = std::max(centerOfMass.y - base - forceShift, 0.0f);
    }
}

}  // namespace physics

/*
 * Turns the state that the fixed step leaves in a wheel, such as spin, travel and last contact,
 * into the values callers read, without changing the wheel.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics {

float WheelCollider::rpm() const {
    // From rad/s to turns per minute: 10 gives about 95.5.
    return spin_ * 60.0f / (2.0f * engine::Mathf::PI);
}

float WheelCollider::sprungMass() const {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr && record() != nullptr ? world->SprungMass(*this) : 0.0f;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_ || record() == nullptr) {
        return false;
    }
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
    const Rigidbody* body = attachedRigidbody();
    const engine::Vector3 up = body != nullptr ? body->transform().up() : transform().up();
    const float suspension = std::max(suspensionDistance, 0.0f);
    // Before the first step travel_ is negative, and the wheel is shown hanging fully out.
    const float travel = travel_ < 0 ? suspension : travel_;
    position = transform().TransformPoint(center) - up * travel;
    // Applied right to left: spin about the axle, then steering, then the object's own rotation.
    rotation = transform().rotation() *
               engine::Quaternion::AngleAxis(steerAngle, engine::Vector3::up()) *
               engine::Quaternion::AngleAxis(spinAngle_, engine::Vector3::right());
}

}  // namespace physics

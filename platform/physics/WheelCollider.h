#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

namespace physics {

class PhysicsWorld;
namespace detail {
struct WheelStepper;
}

// A wheel of the Rigidbody above it, simulated inside every fixed step: a ray from the mount
// (`center` on this object) along the body's down axis over suspensionDistance + radius finds
// the ground (it starts a radius above the mount, so a wheel squeezed past its travel still
// pushes); the suspension pushes with sprungMass·|g| + spring·(compression − target) +
// damper·compression rate, never pulling; the tyre force comes from the friction curves at the
// forward and sideways slip, times that load. It adds no collision shape of its own.
class WheelCollider final : public Collider {
public:
    WheelCollider() : Collider(ColliderShape::Wheel) {}

    engine::Vector3 center;
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    // Height above the tyre's contact point, along the suspension, where forces act.
    float forceAppPointDistance = 0;
    float mass = 20;
    // Spin lost per second to bearing drag, as torque per rad/s.
    float wheelDampingRate = 0.25f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    // N·m; positive drives forward.
    float motorTorque = 0;
    // N·m; slows the spin toward zero and can hold it there, never reverses it.
    float brakeTorque = 0;
    // Degrees about the body's up axis; positive turns right.
    float steerAngle = 0;

    bool isGrounded() const { return grounded_; }
    float rpm() const;
    // The body's mass carried by this wheel, from where the wheels sit around the centre of mass.
    float sprungMass() const;
    // False (and `hit` untouched) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre after suspension travel, and its rotation with steering and spin.
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;

private:
    friend class PhysicsWorld;
    friend struct detail::WheelStepper;

    bool grounded_ = false;
    WheelHit hit_;
    float spin_ = 0;       // rad/s
    float spinAngle_ = 0;  // degrees
    float travel_ = -1;    // mount to wheel centre; negative until the first step
    float sprungMass_ = 0;
};

}  // namespace physics

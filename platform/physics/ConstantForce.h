#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace physics {

// Pushes the Rigidbody on its object every fixed step while enabled. The relative values are in
// the body's own axes, so they turn with it (a car's downforce).
class ConstantForce final : public engine::Behaviour {
public:
    engine::Vector3 force;
    engine::Vector3 relativeForce;
    engine::Vector3 torque;
    engine::Vector3 relativeTorque;

    ~ConstantForce() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace physics

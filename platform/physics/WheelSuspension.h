#pragma once

#include "platform/engine/Behaviour.h"

namespace physics {

// Tunes every wheel under its Rigidbody from two numbers instead of raw spring constants:
// spring = sprungMass·ω², damper = 2·ζ·√(spring·sprungMass), with ω = naturalFrequency in
// rad/s and ζ = dampingRatio. The wheel forces act `forceShift`
// below the centre of mass, which keeps the body from pitching hard under the tyre forces.
// Applied at start and after every fixed step, so changes take effect in the next step.
class WheelSuspension final : public engine::Behaviour {
public:
    float naturalFrequency = 10;
    float dampingRatio = 0.8f;
    float forceShift = 0.03f;

    void Start() override;
    void FixedUpdate() override;
    void Apply();
};

}  // namespace physics

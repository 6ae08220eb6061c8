#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace physics {

class Rigidbody;
class WheelCollider;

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
    // Applies the values now (and finds the wheels again).
    void Apply();

private:
    void Tune();

    engine::Handle<Rigidbody> body_;
    std::vector<engine::Handle<WheelCollider>> wheels_;
};

}  // namespace physics

#pragma once

namespace physics {

// Grip as a function of slip, as a coefficient of the wheel's load: rises from (0, 0) to the
// extremum, where it is flat, falls (or rises) to the asymptote, flat there and beyond.
// `stiffness` scales every value.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // `slip` is taken by magnitude.
    float Evaluate(float slip) const;
    // d Evaluate / d |slip|.
    float Slope(float slip) const;
};

// A suspension spring: force per metre, force per metre per second, and the share of the
// suspension distance compressed at rest (0 hangs fully out, 1 sits fully in).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

}  // namespace physics

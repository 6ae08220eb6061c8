#include "platform/physics/WheelFrictionCurve.h"

#include <cmath>

namespace physics {

// Rising piece: v * (2t - t²), t = slip / extremumSlip, which starts steep and ends flat at the
// extremum. Second piece: a smoothstep, flat at both ends.
float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    if (extremumSlip > 0 && s < extremumSlip) {
        const float t = s / extremumSlip;
        return extremumValue * (2 * t - t * t) * stiffness;
    }
    if (asymptoteSlip > extremumSlip && s < asymptoteSlip) {
        const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        return (extremumValue + (asymptoteValue - extremumValue) * u * u * (3 - 2 * u)) * stiffness;
    }
    return (asymptoteSlip > extremumSlip ? asymptoteValue : extremumValue) * stiffness;
}

float WheelFrictionCurve::Slope(float slip) const {
    const float s = std::fabs(slip);
    if (extremumSlip > 0 && s < extremumSlip) {
        return extremumValue * 2 * (1 - s / extremumSlip) / extremumSlip * stiffness;
    }
    if (asymptoteSlip > extremumSlip && s < asymptoteSlip) {
        const float width = asymptoteSlip - extremumSlip;
        const float u = (s - extremumSlip) / width;
        return (asymptoteValue - extremumValue) * 6 * u * (1 - u) / width * stiffness;
    }
    return 0;
}

}  // namespace physics

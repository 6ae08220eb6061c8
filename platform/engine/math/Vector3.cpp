/*
 * Interpolates vectors by turning them and moves a point smoothly towards a target. The smoothing
 * keeps no state of its own: the caller holds the velocity and passes it back on each step.
 */
#include "platform/engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction to turn from, so blend the components.
    if (lengthA < 1e-5f || lengthB < 1e-5f) {
        return Lerp(a, b, t);
    }
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float cosAngle = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    // The unit vector perpendicular to from in the plane of the turn; for opposite vectors any
    // perpendicular works, so pick one away from the axis from lies closest to.
    Vector3 perpendicular = to - from * cosAngle;
    if (perpendicular.sqrMagnitude() < 1e-12f) {
        if (cosAngle > 0.0f) {
            return LerpUnclamped(a, b, t);
        }
        const Vector3 helper = std::fabs(from.x) < 0.9f ? right() : up();
        perpendicular = Cross(from, helper);
    }
    perpendicular.Normalize();
    const float angle = std::acos(cosAngle) * t;
    const Vector3 direction = from * std::cos(angle) + perpendicular * std::sin(angle);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Written as a negation so that a NaN step also returns here, leaving velocity untouched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // A positive dot product means output lies beyond target as seen from current; clearing
    // velocity keeps the next step from carrying on past it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

}  // namespace engine

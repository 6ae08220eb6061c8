#pragma once

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion, with the usual right-handed formulas: a positive angle turns
// counter-clockwise when looking down the axis towards the origin, so +90 degrees about +y takes
// forward (+z) to right (+x), and +90 about +x takes forward to down. Euler angles are degrees
// applied z first, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // a * b applies b first, then a.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // True when both describe the same rotation, up to float noise; q and -q are the same
    // rotation, so the sign of the dot product does not matter.
    bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The identity when q has no length.
    Quaternion normalized() const {
        const float m = std::sqrt(Dot(*this, *this));
        if (m < 1e-12f) {
            return identity();
        }
        return {x / m, y / m, z / m, w / m};
    }
    static constexpr Quaternion Inverse(Quaternion q) {
        const float sqr = Dot(q, q);
        return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
    }

    // The identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.normalized();
        if (n == Vector3::zero()) {
            return identity();
        }
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Angle in [0, 360] degrees and a unit axis; the axis is +x for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), written
    // out so a per-frame call costs three sin/cos pairs and nothing else.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
        const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
        const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
        const float sx = std::sin(hx), cx = std::cos(hx);
        const float sy = std::sin(hy), cy = std::cos(hy);
        const float sz = std::sin(hz), cz = std::cos(hz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. Pitch comes out
    // in [0, 90] or [270, 360); at straight up or down the roll is folded into the yaw.
    Vector3 eulerAngles() const;

    // The rotation taking +z to forward with its up as close to up as possible; the identity for
    // a zero forward. When up is parallel to forward, the shortest turn from +z is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation taking the direction from to the direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Angle in degrees, in [0, 180], of the rotation taking a to b.
    static float Angle(Quaternion a, Quaternion b) {
        const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
        return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }

    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Component-wise along the shorter arc, then normalised: cheaper than Slerp, uneven speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                          a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
            .normalized();
    }
    // Turns from towards to by at most maxDegrees, landing exactly on to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        const float angle = Angle(from, to);
        if (angle == 0.0f) {
            return to;
        }
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
    }
};

}  // namespace engine

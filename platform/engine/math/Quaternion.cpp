#include "platform/engine/math/Quaternion.h"

namespace engine {

namespace {

// Rotation matrix (columns are the images of x, y and z) to quaternion, branching on the largest
// diagonal term so the square root never sees a value near zero.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        return Quaternion{(u.z - f.y) * s, (f.x - r.z) * s, (r.y - u.x) * s, 0.25f / s}
            .normalized();
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
        return Quaternion{0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s}
            .normalized();
    }
    if (u.y > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
        return Quaternion{(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s}
            .normalized();
    }
    const float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
    return Quaternion{(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s}.normalized();
}

// Wraps radians into degrees in [0, 360), computed in double so a tiny negative angle does not
// round up to exactly 360.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const auto result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    degrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-7f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The matrix of Ry(yaw) * Rx(pitch) * Rz(roll) has -sin(pitch) in row 1, column 2, and
    // cos(pitch) times (sin, cos) of yaw in row 0/2 of column 2 and of roll in row 1.
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    if (cosPitch > 1e-3) {
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)),
                WrapDegrees(std::atan2(m10, m11))};
    }
    // Straight up or down (within about 0.06 degrees, where the float input no longer separates
    // yaw from roll): both turn about the same axis, so put it all in the yaw.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 r = Vector3::Cross(up.normalized(), f).normalized();
    if (r == Vector3::zero()) {
        return FromToRotation(Vector3::forward(), f);
    }
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        const Vector3 helper = std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up();
        const Vector3 axis = Vector3::Cross(a, helper).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations: sin(theta) is too small to divide by, and lerp is exact enough.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                      wa * a.w + wb * b.w}
        .normalized();
}

}  // namespace engine

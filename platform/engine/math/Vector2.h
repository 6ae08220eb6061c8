/*
 * Provides 2D vector arithmetic as small inline value operations. Compound assignments go through
 * the plain operators, and the length-based helpers build on the squared length, taking a square
 * root where a real length is needed. Angles come out in degrees.
 */
#pragma once

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A 2D point or direction (screen and UI space, unit circle samples).
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact component comparison with no tolerance, so results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for a vector too short to have a meaningful direction.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is not limited: from 2 to 10, a t of 1.5 gives 14, past the end.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d = target - current;
        const float dist = d.magnitude();
        // The zero test matters when maxDistanceDelta is negative: the first test then fails even
        // at the target, and the step below would divide by zero. From (0, 0) to (6, 8) with a
        // limit of 5, the distance is 10 and the result (3, 4).
        if (dist <= maxDistanceDelta || dist == 0.0f) {
            return target;
        }
        return current + d * (maxDistanceDelta / dist);
    }
    // Unsigned angle in degrees; atan2 keeps it accurate for nearly parallel vectors.
    static float Angle(Vector2 from, Vector2 to) {
        // The sign of the cross product tells the turning direction; fabs below drops it, so
        // swapping from and to gives the same angle.
        const float cross = from.x * to.y - from.y * to.x;
        return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqr = v.sqrMagnitude();
        // Comparing squares leaves the square root to vectors that need shortening: (3, 4) limited
        // to 2 has 25 > 4 and is scaled by 0.4 to (1.2, 1.6).
        if (sqr > maxLength * maxLength) {
            return v * (maxLength / std::sqrt(sqr));
        }
        return v;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine

#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major: element (row, col) is
// m[col * 4 + row], so the columns are contiguous and column 3 holds the translation.
struct Matrix4x4 {
    float m[16] = {};

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr void SetColumn(int col, Vector4 v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                r.m[col * 4 + row] = (*this)(row, 0) * b(0, col) + (*this)(row, 1) * b(1, col) +
                                     (*this)(row, 2) * b(2, col) + (*this)(row, 3) * b(3, col);
            }
        }
        return r;
    }
    constexpr Vector4 operator*(Vector4 v) const {
        return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
    }

    // Full projective transform, dividing by the resulting w.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        const Vector4 r = *this * Vector4{p, 1.0f};
        return r.xyz() * (1.0f / r.w);
    }
    // Affine transform (the bottom row is taken to be 0 0 0 1): cheaper for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction transform: ignores translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                r(row, col) = (*this)(col, row);
            }
        }
        return r;
    }
    // All zeros when the matrix is singular.
    Matrix4x4 inverse() const;

    static constexpr Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 r = identity();
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(Vector3 v) {
        Matrix4x4 r;
        r.m[0] = v.x;
        r.m[5] = v.y;
        r.m[10] = v.z;
        r.m[15] = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 Rotate(Quaternion q) {
        const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        Matrix4x4 r;
        r.SetColumn(0, {1.0f - (yy + zz), xy + wz, xz - wy, 0.0f});
        r.SetColumn(1, {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f});
        r.SetColumn(2, {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f});
        r.SetColumn(3, {0.0f, 0.0f, 0.0f, 1.0f});
        return r;
    }
    // Translate(pos) * Rotate(rot) * Scale(scale): scales first, then rotates, then moves; the
    // matrix of a transform's local space.
    static constexpr Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
        Matrix4x4 r = Rotate(rot);
        for (int row = 0; row < 3; ++row) {
            r.m[row] *= scale.x;
            r.m[4 + row] *= scale.y;
            r.m[8 + row] *= scale.z;
        }
        r.m[12] = pos.x;
        r.m[13] = pos.y;
        r.m[14] = pos.z;
        return r;
    }
    // OpenGL-style projection for a camera at the origin looking down +z with +y up and +x to
    // the right of the picture: clip w is the view depth, and after the divide x and y span
    // [-1, 1] across the view and z goes from -1 at the near plane to +1 at the far plane.
    // fovDegrees is the vertical field of view; aspect is width over height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
};

}  // namespace engine

/*
 * Lets the math tests print vectors and quaternions and compare them within a tolerance, with both
 * values shown on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation, whichever of q and -q represents it.
inline testing::AssertionResult RotationNear(Quaternion actual, Quaternion expected,
                                             float toleranceDegrees) {
    const float d = std::fabs(Quaternion::Dot(actual.normalized(), expected.normalized()));
    // The dot product of unit quaternions is the cosine of half the angle, hence the doubling:
    // 0.7071 gives 45 and so 90 degrees. Rounding can push it just above 1, where acos returns NaN
    // and even equal rotations would fail, so it is capped.
    const float degrees = 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
    if (degrees <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << actual << " is " << degrees << " degrees from " << expected;
}

}  // namespace engine

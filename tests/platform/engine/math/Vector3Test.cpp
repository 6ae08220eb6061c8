/*
 * Checks Vector3's geometry helpers against values worked out by hand, with attention to zero,
 * opposite and nearly parallel vectors, and then runs SmoothDamp over many frames. Exact
 * comparison is used where the result should be plain, and a tolerance where roots or trigonometry
 * are involved.
 */
#include "platform/engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/math/ExpectNear.h"

namespace engine {
namespace {

TEST(Vector3Test, NormalizedOfTinyVectorIsZero) {
    // Below a small length the direction is mostly noise, so the result is zero rather than a unit
    // vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_NEAR(Vector3(3, -4, 12).normalized().magnitude(), 1.0f, 1e-6f);
    Vector3 v{0, 5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::up());
}

TEST(Vector3Test, AnglesAreAccurateNearParallelAndSignedByAxis) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    // The 0.0572958 row guards precision: its cosine is about 1 - 5e-7, only a few float steps
    // from 1, so a float arc cosine would miss the 1e-4 tolerance. A zero vector gives angle 0.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90}, {{1, 0, 0}, {-1, 0, 0}, 180},
        {{0, 0, 1}, {0, 0, 2}, 0},  {{1, 0, 0}, {1, 1e-3f, 0}, 0.0572958f},
        {{1, 1, 0}, {0, 1, 0}, 45}, {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    }
    // Turning forward to right is a positive turn about up, matching a positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90,
                1e-4f);
}

TEST(Vector3Test, ProjectionAndReflection) {
    const Vector3 v{3, 4, 5};
    // The normal's length has to cancel out: dot 8 over squared length 4 is 2, times {0, 2, 0}
    // gives {0, 4, 0}.
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 2, 0}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector3Test, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    const Vector3 target{10, 0, 0};
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 30), target);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 8}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, 2), Vector3(0, 0, 1));
}

TEST(Vector3Test, SlerpTurnsAlongTheArcAndLerpsLength) {
    const Vector3 mid = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right()), 45, 1e-3f);
    // Opposite directions define no single arc. The halfway vector must still have unit length and
    // be perpendicular, but which perpendicular is left open.
    const Vector3 opposite = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::forward()), 90, 1e-3f);
    EXPECT_TRUE(VectorNear(Vector3::Slerp({1, 2, 3}, {-3, 1, 0}, 1), {-3, 1, 0}, 1e-5f));
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target{10, -5, 2};
    Vector3 position;
    Vector3 velocity;
    float previousDistance = Vector3::Distance(position, target);
    for (int frame = 0; frame < 180; ++frame) {
        // SmoothDamp updates velocity in place, so the same variable has to be carried from frame
        // to frame. 180 frames are 3 seconds, ten times the smoothing time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1 / 60.f);
        const float distance = Vector3::Distance(position, target);
        EXPECT_LE(distance, previousDistance);
        // The dot product turns negative once position passes the target.
        EXPECT_GE(Vector3::Dot(target - position, target), -1e-4f);
        previousDistance = distance;
    }
    EXPECT_LT(previousDistance, 1e-3f);
    // Arriving fast, the spring would carry far past the target: it stops on it instead.
    velocity = target * 100;
    // Undamped, this speed would cover ten times the distance in one 0.1 step.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, velocity, 1, Mathf::Infinity, 0.1f),
              target);
    // Leftover velocity would push the position off the target on the next call.
    EXPECT_EQ(velocity, Vector3::zero());
}

}  // namespace
}  // namespace engine

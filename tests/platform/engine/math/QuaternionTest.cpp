/*
 * Pins down the rotation conventions of Quaternion: turn direction, Euler order, composition order
 * and how degenerate input is handled. Most tests walk a table of cases, build a rotation, and
 * apply it to a vector or compare it with a second rotation built another way. VectorNear and
 * RotationNear allow for float rounding, and SCOPED_TRACE names the failing row. The tests share
 * no state and may run in any order.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/math/ExpectNear.h"

namespace engine {
namespace {

TEST(QuaternionTest, PositiveRotationsFollowTheRightHandRule) {
    struct Case {
        Vector3 axis;
        Vector3 input;
        Vector3 expected;
    };
    // +90 yaw turns forward towards right: the convention the car's steering formulas rely on.
    const Case cases[] = {
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {Vector3::right(), Vector3::forward(), Vector3::down()},
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::forward(), Vector3::up(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " input " << c.input);
        // For a unit axis perpendicular to the input, a quarter turn equals Cross(axis, input),
        // which gives a quick check for new rows: up x forward = right, and right x forward =
        // down.
        EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(90, c.axis) * c.input, c.expected, 1e-6f));
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The cases that turn about two axes give a different answer in any other order.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    // Example for {0, 90, 90}: Z first takes right to up, and yaw then leaves up where it is. Yaw
    // first would take right to back, which Z leaves alone, so a swapped order fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler);
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-6f));
    }

    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 80}, {300, -20, 5}, {89, 91, 359}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "euler " << e);
        // Products apply from right to left, so the Z factor stands last to act first. The angles
        // include negative ones and ones near or beyond a full quarter, where a sign or half-angle
        // slip would show.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(RotationNear(Quaternion::Euler(e.x, e.y, e.z), composed, 1e-3f));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Each pitch stays within 85 degrees of level, so the expected triple is simply the input
    // wrapped into [0, 360): -30 becomes 330 and 720.5 becomes 0.5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 200, 350}, {330, 200, 350}},
        {{85, -10, 720.5f}, {85, 350, 0.5f}},
        {{-85, 359.5f, -1}, {275, 359.5f, 359}},
        {{0.001f, 0, 179.999f}, {0.001f, 0, 179.999f}},
        {{45, 90, 180}, {45, 90, 180}},
        {{1, 270, 90}, {1, 270, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.input);
        const Vector3 out = Quaternion::Euler(c.input).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            // The range is half open: a full turn has to come back as 0, not 360.
            EXPECT_LT(out[i], 360.0f);
            // Comparing through DeltaAngle measures the short way round the circle, so 359.9999
            // still counts as close to an expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(out[i], c.expected[i]), 0.0f, 1e-3f) << "axis " << i;
        }
    }
}

TEST(QuaternionTest, EulerAnglesDescribeTheSameRotationEverywhere) {
    // Pitch beyond 90 and straight up or down have other Euler triples; the rotation must hold.
    const Vector3 inputs[] = {{120, 30, 40},   {90, 30, 40},     {-90, 10, 200}, {270, 0, 0},
                              {180, 180, 180}, {89.99f, 45, 45}, {200, -70, 15}};
    for (const Vector3& e : inputs) {
        SCOPED_TRACE(testing::Message() << "euler " << e);
        const Quaternion q = Quaternion::Euler(e);
        // For example, {120, 30, 40} is the same rotation as {60, 210, 220}. At pitch 90, yaw and
        // roll turn about one line, so {90, 30, 40} equals {90, 350, 0}. Comparing angles would
        // reject such valid answers. Angles recovered near the vertical also lose precision, which
        // the wider tolerance absorbs.
        EXPECT_TRUE(RotationNear(Quaternion::Euler(q.eulerAngles()), q, 0.1f));
    }
}

TEST(QuaternionTest, LookRotationMapsForwardAndKeepsUpClose) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Neither vector has to be of unit length, nor do the two have to be perpendicular.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},      {{1, 0, 0}, {0, 1, 0}},      {{0, 0, -1}, {0, 1, 0}},
        {{1, 1, 1}, {0, 1, 0}},      {{0, -1, 0.01f}, {0, 1, 0}}, {{3, -2, 5}, {0, 0, 1}},
        {{-2, 0.5f, -7}, {1, 2, 0}}, {{0, 0, 4}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(VectorNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f));
        // Forward has to match exactly, so up gets only what is left: its part perpendicular to
        // forward. For forward {1, 1, 1} and up {0, 1, 0} that is {-1/3, 2/3, -1/3} before
        // normalizing.
        const Vector3 closestUp = Vector3::ProjectOnPlane(c.up, c.forward).normalized();
        EXPECT_TRUE(VectorNear(q * Vector3::up(), closestUp, 1e-4f));
    }
    // Leaving out the second argument has to act like passing world up, which makes this a plain
    // yaw.
    EXPECT_TRUE(RotationNear(Quaternion::LookRotation(Vector3::right()),
                             Quaternion::Euler(0, 90, 0), 1e-3f));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // With up parallel to forward, or zero, the roll is undetermined. Only the forward direction
    // is checked, so the choice of roll stays open.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    EXPECT_TRUE(VectorNear(straightUp * Vector3::forward(), Vector3::up(), 1e-6f));
    const Quaternion noUp = Quaternion::LookRotation(Vector3::right(), Vector3::zero());
    EXPECT_TRUE(VectorNear(noUp * Vector3::forward(), Vector3::right(), 1e-6f));
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(30, 60, -20);
    // The axis is not of unit length; AngleAxis has to normalize it, or the length check at the
    // end would fail.
    const Quaternion b = Quaternion::AngleAxis(75, {1, 2, -1});
    const Vector3 v{0.3f, -2, 5};
    EXPECT_TRUE(VectorNear((a * b) * v, a * (b * v), 1e-5f));
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(a) * (a * v), v, 1e-5f));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity());
    EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-5f);
}

TEST(QuaternionTest, EqualityTreatsBothSignsAsOneRotation) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components cancels out when a vector is rotated, so == has to accept both
    // signs.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    // One degree apart gives a dot product of about 0.99996, so the tolerance inside == has to be
    // tighter than that.
    EXPECT_NE(q, Quaternion::Euler(10, 21, 30));
}

TEST(QuaternionTest, AngleAxisAndAngleAgree) {
    struct Case {
        float degrees;
        Vector3 axis;
        float expectedAngle;
    };
    // Angle reports the smallest turn, from 0 to 180: 270 degrees reads as 90 and -45 as 45. A
    // zero axis gives no rotation at all.
    const Case cases[] = {
        {0, {0, 1, 0}, 0},     {30, {0, 1, 0}, 30},  {90, {1, 1, 0}, 90},  {179, {3, -1, 2}, 179},
        {180, {0, 0, 1}, 180}, {270, {0, 1, 0}, 90}, {-45, {1, 0, 0}, 45}, {45, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " about " << c.axis);
        const Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.expectedAngle, 0.05f);
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), c.expectedAngle, 0.05f);
        // Without a turn or an axis there is nothing to recover, and -45 could equally be 45 about
        // the opposite axis. Unlike Angle, ToAngleAxis keeps 270 as 270.
        if (c.degrees > 0 && c.axis != Vector3::zero()) {
            float angle = 0;
            Vector3 axis;
            q.ToAngleAxis(angle, axis);
            EXPECT_NEAR(angle, c.degrees, 1e-3f);
            EXPECT_TRUE(VectorNear(axis, c.axis.normalized(), 1e-5f));
        }
    }
}

TEST(QuaternionTest, SlerpEndpointsMidpointAndShortestArc) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 150, 5);
    const float total = Quaternion::Angle(a, b);
    EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, b, 0), a, 1e-3f));
    EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, b, 1), b, 1e-3f));
    // Slerp clamps its parameter, so 3 gives the same result as 1.
    EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, b, 3), b, 1e-3f));
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    // Half the total angle on both sides proves that the midpoint lies on the arc; one distance
    // alone would not.
    EXPECT_NEAR(Quaternion::Angle(a, mid), total / 2, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(mid, b), total / 2, 1e-2f);

    // The same rotation as b with the opposite sign. Interpolating the raw components towards it
    // would take the long way round, so Slerp has to choose the nearer sign.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(
        RotationNear(Quaternion::Slerp(a, negB, 0.3f), Quaternion::Slerp(a, b, 0.3f), 1e-3f));

    const Quaternion yaw30 = Quaternion::AngleAxis(30, Vector3::up());
    // Beyond 1 the unclamped form extrapolates: twice a 30 degree yaw is 60.
    EXPECT_TRUE(RotationNear(Quaternion::SlerpUnclamped(Quaternion::identity(), yaw30, 2),
                             Quaternion::AngleAxis(60, Vector3::up()), 1e-3f));
    // At 0.5 a normalized linear blend meets the arc's midpoint by symmetry. At other fractions
    // between the ends it would drift from Slerp, so 15 degrees is exact only here.
    EXPECT_TRUE(RotationNear(Quaternion::Lerp(Quaternion::identity(), yaw30, 0.5f),
                             Quaternion::AngleAxis(15, Vector3::up()), 1e-3f));
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // The last three rows point in opposite directions, where the cross product vanishes and gives
    // no axis. Any perpendicular axis will do, but one has to be chosen.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 1, 0}, {0, 1, 0}},
        {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-2, 0, 0}},    {{0.2f, -1, 0.1f}, {-0.2f, 1, -0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VectorNear(q * c.from.normalized(), c.to.normalized(), 1e-5f));
        // Matching the angle between the vectors rules out an added twist about the target
        // direction.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to),
                    0.05f);
    }
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion to = Quaternion::AngleAxis(90, {1, 1, 0});
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), to, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30, 0.05f);
    // 30 done and 60 left add up to the full 90, so the step stayed on the direct path.
    EXPECT_NEAR(Quaternion::Angle(step, to), 60, 0.05f);
    EXPECT_TRUE(
        RotationNear(Quaternion::RotateTowards(Quaternion::identity(), to, 120), to, 1e-3f));
}

}  // namespace
}  // namespace engine

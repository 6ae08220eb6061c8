#include "platform/engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearIsExactAtEndsAndMidpointAndClampsOutside) {
    const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    struct Case {
        float time;
        float value;
    };
    const Case cases[] = {{1, 10},    {2, 15},      {3, 20},      {1.5f, 12.5f},
                          {-100, 10}, {0.999f, 10}, {3.001f, 20}, {1e9f, 20}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    }
    EXPECT_EQ(curve.Evaluate(1), 10.0f);
    EXPECT_EQ(curve.Evaluate(2), 15.0f);
    EXPECT_EQ(curve.Evaluate(3), 20.0f);
}

TEST(AnimationCurveTest, EaseInOutIsSymmetricAndFlatAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_EQ(curve.Evaluate(1), 0.5f);
    for (float t : {0.1f, 0.3f, 0.7f, 0.95f}) {
        EXPECT_NEAR(curve.Evaluate(t) + curve.Evaluate(2 - t), 1.0f, 1e-6f) << "at " << t;
    }
    // Flat ends: the first step moves much less than a straight line would.
    EXPECT_LT(curve.Evaluate(0.02f), 0.01f * 0.1f);
    EXPECT_GT(curve.Evaluate(1.98f), 1.0f - 0.01f * 0.1f);
}

TEST(AnimationCurveTest, HermiteUsesLeftOutTangentAndRightInTangent) {
    // Keys given out of order; the middle segment uses the first key's out tangent (2) and the
    // second key's in tangent (-1), and ignores the tangents facing away from it.
    const AnimationCurve curve({{5, 7, 3, 9}, {3, 3, -1, 50}, {1, 1, 100, 2}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].time, 5.0f);
    // s = 0.25 over dt = 2: h00 = 0.84375, h01 = 0.15625, h10 = 0.140625, h11 = -0.046875, so
    // 0.84375 * 1 + 0.15625 * 3 + (0.140625 * 2 + 0.046875) * 2 = 1.96875.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.96875f);
    // Second segment: from (3, 3) with slope 50 to (5, 7) with slope 3, at s = 0.5:
    // 0.5 * 3 + 0.5 * 7 + (0.125 * 50 - 0.125 * 3) * 2 = 16.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(4), 16.75f);
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(1 + h) - curve.Evaluate(1)) / h, 2.0f, 1e-2f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{2, 4}}).Evaluate(-1), 4.0f);
    EXPECT_EQ(AnimationCurve({{2, 4}}).Evaluate(9), 4.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 0.25f);
    EXPECT_EQ(constant.Evaluate(0.5f), 0.25f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1), 5.0f);
    EXPECT_EQ(AnimationCurve::Linear(0, 1, 2, 3).Evaluate(std::numeric_limits<float>::quiet_NaN()),
              1.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRejectsDuplicateTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 4), 0);
    EXPECT_EQ(curve.keys()[0].outTangent, 0.0f);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(4, 0), 2);
    EXPECT_EQ(curve.AddKey(2, 9), -1);
    EXPECT_EQ(curve.AddKey(3, 2), 2);
    ASSERT_EQ(curve.length(), 4);
    // The slope between its neighbours (2, 4) and (4, 0).
    EXPECT_EQ(curve.keys()[2].inTangent, -2.0f);
    EXPECT_EQ(curve.keys()[2].outTangent, -2.0f);
    EXPECT_EQ(curve.Evaluate(2), 4.0f);
    EXPECT_EQ(curve.Evaluate(3), 2.0f);
}

}  // namespace
}  // namespace engine

/*
 * Pins down the scalar helpers with tables of inputs and expected results, mostly at the points
 * where conventions differ: wrapping of negative values, ties in rounding, the sign of zero,
 * clamping and empty ranges. The last test runs SmoothDamp as a simulation, feeding each result
 * and velocity into the next call.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case3 {
    float a;
    float b;
    float expected;
};

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
    // Results lie above -180 and up to 180 inclusive: 540 is half a turn and gives 180, not -180,
    // and -181 is reached sooner by going 179 forwards.
    const Case3 cases[] = {{0, 90, 90},     {350, 10, 20},  {10, 350, -20},
                           {0, 180, 180},   {0, 540, 180},  {-720, 30, 30},
                           {170, -170, 20}, {0, -181, 179}, {1080, 0, 0}};
    for (const Case3& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
    // The result isn't wrapped back: 350 plus half of the 20 degree difference is 360, not 0. A
    // step that covers the whole difference returns the target as given, 10 rather than 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativesIntoRange) {
    const Case3 repeat[] = {{5, 3, 2}, {-1, 3, 2},     {-3, 3, 0},     {-4.5f, 3, 1.5f},
                            {0, 3, 0}, {370, 360, 10}, {-10, 360, 350}};
    for (const Case3& c : repeat) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << "Repeat(" << c.a << ")";
    }
    // The pattern repeats every two lengths, here 4: 5.5 becomes 1.5 on the way up, and -1 becomes
    // 3, which is 1 on the way down.
    const Case3 pingPong[] = {{0, 2, 0}, {1, 2, 1},       {2, 2, 2}, {3, 2, 1},
                              {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const Case3& c : pingPong) {
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << "PingPong(" << c.a << ")";
    }
}

TEST(MathfTest, RoundingAndSign) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
    const Case cases[] = {{0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},
                          {-0.5f, 0, -1, 0}, {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2},
                          {2.6f, 3, 2, 3},   {-2.4f, -2, -3, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, InterpolationAndClamping) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // The range may run backwards: (5 - 4) / (2 - 4) is -0.5, which clamps to 0. An empty range
    // gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 2), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 30), -10.0f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, deltaTime;
    };
    const Case cases[] = {
        {0, 10, 0.3f, 1 / 60.f}, {5, -3, 1.0f, 0.02f}, {0, 1, 0.0f, 0.02f}, {0, 10, 0.05f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        // Multiplying by the direction lets the same two checks, no step back and no overshoot,
        // serve falling cases such as 5 to -3.
        const float direction = Mathf::Sign(c.target - c.start);
        float position = c.start;
        float velocity = 0;
        for (int step = 0; step < 600; ++step) {
            // The velocity is updated by the call and must be carried into the next one.
            const float next = Mathf::SmoothDamp(position, c.target, velocity, c.smoothTime,
                                                 Mathf::Infinity, c.deltaTime);
            EXPECT_GE((next - position) * direction, 0.0f);
            EXPECT_LE((next - c.target) * direction, 0.0f);
            position = next;
        }
        EXPECT_NEAR(position, c.target, 1e-3f);
    }
    // Arriving fast, the spring would carry far past the target: it stops on it instead.
    float velocity = 1000;
    EXPECT_EQ(Mathf::SmoothDamp(0, 10, velocity, 1, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
    // With no time elapsed the position stays where it is.
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1.0f);
    // Limited to 1 unit per second of smoothing time, the first second covers about one unit.
    float position = 0;
    velocity = 0;
    for (int step = 0; step < 50; ++step) {
        position = Mathf::SmoothDamp(position, 100, velocity, 0.5f, 1, 0.02f);
    }
    EXPECT_LT(position, 1.1f);
    EXPECT_GT(position, 0.5f);
}

}  // namespace
}  // namespace engine

/*
 * Checks that RandomGenerator is repeatable for a given seed and that its ranges and shapes keep
 * their bounds. Seeds are fixed, so a failure repeats on each run.
 */
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Advances the caller's generator by count draws, so later calls on it continue the sequence.
std::vector<int> Draws(RandomGenerator& g, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(g.Range(0, 1000000));
    }
    return out;
}

TEST(RandomTest, SameSeedSameSequence) {
    RandomGenerator a(12345);
    RandomGenerator b(12345);
    RandomGenerator c(12346);
    const std::vector<int> first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));

    // The static Random has to yield the same numbers as a separate generator with the same seed.
    Random::InitState(12345);
    for (int value : first) {
        EXPECT_EQ(Random::Range(0, 1000000), value);
    }
}

TEST(RandomTest, SequenceIsPinned) {
    // Saved runs and replays depend on these exact numbers; a change of algorithm must show up.
    RandomGenerator g(42);
    const std::vector<int> expected = {487378, 200875, 577270, 12240, 892691};
    EXPECT_EQ(Draws(g, 5), expected);
    // This draw follows the five above, so it also pins how much state each integer draw consumes.
    EXPECT_FLOAT_EQ(g.value(), 0.90678567f);
}

TEST(RandomTest, IntRangeExcludesMax) {
    RandomGenerator g(7);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int v = g.Range(-1, 2);
        EXPECT_GE(v, -1);
        EXPECT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(g.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(g.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in an int; computing max - min in int would
        // overflow.
        EXPECT_LT(g.Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(RandomTest, FloatsAndShapesStayInBounds) {
    RandomGenerator g(99);
    for (int i = 0; i < 2000; ++i) {
        const float v = g.value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float r = g.Range(-2.5f, 0.1f);
        EXPECT_GE(r, -2.5f);
        EXPECT_LE(r, 0.1f);
        // Float bounds may come in either order, unlike the integer overload, which returns the
        // first.
        const float reversed = g.Range(3.0f, 1.0f);
        EXPECT_GE(reversed, 1.0f);
        EXPECT_LE(reversed, 3.0f);
        EXPECT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
        EXPECT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        EXPECT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
    }
}

}  // namespace
}  // namespace engine

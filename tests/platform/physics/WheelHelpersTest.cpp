#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelSuspension.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;
using physics::SkidMarks;
using physics::WheelFrictionCurve;

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenSettlesOnTheAsymptote) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    struct Point {
        float slip, value, slope;
    } points[] = {{0, 0, 10},   {0.2f, 1.5f, 5}, {0.4f, 2, 0}, {0.6f, 1.5f, -3.75f},
                  {0.8f, 1, 0}, {5, 1, 0},       {-0.4f, 2, 0}};
    for (const Point& p : points) {
        EXPECT_NEAR(curve.Evaluate(p.slip), p.value, 1e-5f) << p.slip;
        EXPECT_NEAR(curve.Slope(p.slip), p.slope, 1e-4f) << p.slip;
    }
}

class WheelSuspensionTest : public PhysicsFixture {};

TEST_F(WheelSuspensionTest, TunesSpringsFromFrequencyAndDampingRatio) {
    Car car = MakeCar({0, 0.6f, 0});
    auto* suspension = car.root->AddComponent<physics::WheelSuspension>();
    suspension->naturalFrequency = 8;
    suspension->dampingRatio = 0.5f;
    suspension->Apply();
    for (physics::WheelCollider* wheel : car.wheels) {
        EXPECT_NEAR(wheel->suspensionSpring.spring, 250 * 64, 1);
        EXPECT_NEAR(wheel->suspensionSpring.damper, 2 * 0.5f * std::sqrt(250 * 64 * 250.0f), 1);
        // Centre of mass 0.2 above the mounts; contact at rest 0.15 + 0.35 below them.
        EXPECT_NEAR(wheel->forceAppPointDistance, 0.2f + 0.5f - 0.03f, 1e-4f);
    }
}

TEST(SkidMarksTest, StripsContinueEndAndRecycleTheirSections) {
    SkidMarks marks;
    marks.markWidth = 0.4f;
    marks.maxSections = 3;
    int id = marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, 0.5f, -1);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.05f}, {0, 1, 0}, 0.5f, id), id);  // too close
    id = marks.AddSkidMark({0, 0, 1}, {0, 1, 0}, 2.0f, id);
    ASSERT_EQ(id, 1);
    const SkidMarks::Section& section = marks.sections()[1];
    EXPECT_EQ(section.previous, 0);
    EXPECT_EQ(section.intensity, 1.0f);
    EXPECT_NEAR(Vector3::Distance(section.left, section.right), 0.4f, 1e-5f);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 2}, {0, 1, 0}, 0, id), -1);
    id = marks.AddSkidMark({0, 0, 2}, {0, 1, 0}, 0.5f, id);
    EXPECT_EQ(id, 2);
    id = marks.AddSkidMark({0, 0, 3}, {0, 1, 0}, 0.5f, id);
    EXPECT_EQ(id, 0);                             // the oldest section is reused
    EXPECT_EQ(marks.sections()[1].previous, -1);  // its follower now starts a strip
}

// Two strips share a ring of four sections. Once the ring is full each new section overwrites
// the oldest, and a section that continued the overwritten one starts its strip from then on.
TEST(SkidMarksTest, OverwritingASectionInAFullRingCutsTheStripsThatContinuedIt) {
    SkidMarks marks;
    marks.maxSections = 4;
    marks.minDistance = 0;
    struct Step {
        int strip;                  // 0 or 1
        int index;                  // where the new section lands
        std::vector<int> previous;  // every section's previous afterwards
    };
    const Step steps[] = {
        {0, 0, {-1}},
        {0, 1, {-1, 0}},
        {0, 2, {-1, 0, 1}},
        {1, 3, {-1, 0, 1, -1}},
        {0, 0, {2, -1, 1, -1}},  // the first strip's start goes; its second
                                 // section starts it
        {1, 1, {2, 3, -1, -1}},  // a section of the first strip gives way to the second's
        {0, 2, {-1, 3, 0, -1}},  // the first strip continues from the wrapped section
        {1, 3, {-1, -1, 0, 1}},  // the second strip overwrites its own start
        {1, 0, {3, -1, -1, 1}},  // and wraps onto the first strip, cutting it again
    };
    int last[2] = {-1, -1};
    float x = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(x);
        x += 1;
        last[step.strip] = marks.AddSkidMark({x, 0, static_cast<float>(step.strip)}, Vector3::up(),
                                             1, last[step.strip]);
        EXPECT_EQ(last[step.strip], step.index);
        std::vector<int> previous;
        for (const auto& section : marks.sections()) {
            previous.push_back(section.previous);
        }
        EXPECT_EQ(previous, step.previous);
    }
}

}  // namespace
}  // namespace physics_test

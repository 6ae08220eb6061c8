/*
 * Checks the engine clock by running frames through the fixture, where 60 frames make one second
 * and Unix time starts at 1,700,000,000. Game time follows the time scale and is capped per frame,
 * while real time does neither. A counting behaviour shows how many fixed steps result.
 */
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Time;

class FixedCounter : public engine::Behaviour {
public:
    void FixedUpdate() override {
        ++steps;
        // Read inside a fixed step, deltaTime must be the step length of 0.02 and not the frame's
        // 1/60.
        stepDelta = Time::deltaTime();
    }
    int steps = 0;
    float stepDelta = 0;
};

class TimeTest : public testing_support::EngineFixture {};

TEST_F(TimeTest, VirtualClockAdvancesOneFramePerTick) {
    RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::UnixNow(), 1'700'000'001.0, 1e-6);
}

TEST_F(TimeTest, TimeScaleStretchesGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    RunFrames(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 60.0f, 1e-7f);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.5f) << "a negative scale is refused";
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    auto* counter = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    RunFrames(60);
    EXPECT_EQ(counter->steps, 50) << "0.02 s steps in one second";
    EXPECT_FLOAT_EQ(counter->stepDelta, 0.02f);
    Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_EQ(counter->steps, 50);
}

TEST_F(TimeTest, ALongSleepIsCappedForGameTimeButNotForRealTime) {
    auto* counter = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    RunFrames(1);
    int before = counter->steps;
    AdvanceClock(3600);
    RunFrames(1);
    // The jump is added to the frame's own 1/60 second.
    EXPECT_NEAR(Time::unscaledDeltaTime(), 3600 + 1.0 / 60, 1e-3);
    EXPECT_LE(Time::deltaTime(), 1.0f / 3.0f + 1e-6f);
    // This limit is separate from the one on deltaTime: a third of a second alone would allow 16
    // steps of 0.02.
    EXPECT_LE(counter->steps - before, 8) << "fixed steps per frame are capped";
    EXPECT_NEAR(Time::UnixNow(), 1'700'000'000.0 + 3600 + 2.0 / 60, 1e-3);
}

TEST_F(TimeTest, SettingsPersistAcrossARelaunch) {
    engine::Settings().SetInt("attemptsCounter", 4);
    Restart();
    EXPECT_EQ(engine::Settings().GetInt("attemptsCounter"), 4);
}

}  // namespace

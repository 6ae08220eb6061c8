/*
 * Drives the host service frame by frame and checks delayed calls, routines, forwarded engine
 * events and shutdown. The fixture names the main thread and initializes the host once the engine
 * is up, and undoes this in reverse. Callbacks write to locals of the test, so each test runs
 * enough frames to see a callback happen, or to show that it does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/threading/EngineHostService.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/framework/support/SceneFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

class EngineHostServiceTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ThreadUtility::SetMainThreadId();
        host.Initialize();
    }
    void TearDown() override {
        // One test shuts the host down itself, and this check avoids a second Deinitialize.
        if (host.IsInitialized()) {
            host.Deinitialize();
        }
        // The time scale is static state, so a test that left it at 0 or 2 would otherwise change
        // the timing of the next one.
        engine::Time::SetTimeScale(1);
        SceneFixture::TearDown();
    }

    // Frames until the callback ran, or -1 when it did not run within `limit` frames.
    int FramesUntil(const bool& ran, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (ran) {
                return frame;
            }
        }
        return -1;
    }

    EngineHostService host;
};

TEST_F(EngineHostServiceTest, DelayedCallsFollowTheirClock) {
    struct Case {
        const char* name;
        float seconds;
        float timeScale;
        bool realtime;
        int earliest;
        int latest;  // -1: never within 120 frames
    };
    // The bounds imply about 60 frames a second: half a second is 30 frames, or 15 at double
    // speed. One extra frame is allowed for rounding. Scale 0 stops game time but not real time,
    // though a delay of zero still runs on the next frame.
    const Case cases[] = {
        {"zero game seconds", 0, 1, false, 1, 1},
        {"negative game seconds", -3, 1, false, 1, 1},
        {"zero game seconds at scale 0", 0, 0, false, 1, 1},
        {"half a game second", 0.5f, 1, false, 30, 31},
        {"half a game second at double speed", 0.5f, 2, false, 15, 16},
        {"half a game second at scale 0", 0.5f, 0, false, -1, -1},
        {"half a real second at scale 0", 0.5f, 0, true, 30, 31},
        {"zero real seconds at scale 0", 0, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        // One frame passes under the new scale before the delay is scheduled.
        RunFrames(1);
        bool ran = false;
        auto handle = c.realtime ? host.InvokeAfterRealtime(c.seconds, [&] { ran = true; })
                                 : host.InvokeAfter(c.seconds, [&] { ran = true; });
        EXPECT_NE(handle, 0u) << c.name;
        // Even a zero or negative delay must not run inside the scheduling call itself.
        EXPECT_FALSE(ran) << c.name;
        int frames = FramesUntil(ran, 120);
        if (c.latest < 0) {
            EXPECT_EQ(frames, -1) << c.name;
            // The call is still pending and refers to this iteration's flag, so the clock is
            // started again and the call seen through before the flag goes out of scope.
            engine::Time::SetTimeScale(1);
            EXPECT_GT(FramesUntil(ran, 120), 0) << c.name << ": runs once the clock moves";
        } else {
            EXPECT_GE(frames, c.earliest) << c.name;
            EXPECT_LE(frames, c.latest) << c.name;
        }
    }
}

TEST_F(EngineHostServiceTest, CancelByHandle) {
    support::ConsoleCapture console;
    bool first = false;
    bool second = false;
    auto a = host.InvokeAfter(0.1f, [&] { first = true; });
    auto b = host.InvokeAfter(0.1f, [&] { second = true; });
    ASSERT_NE(a, b);
    host.CancelInvokeAfter(a);
    // At 60 frames a second 0.1 seconds is about 6 frames, so 20 leave ample room for the call
    // that was not cancelled.
    RunFrames(20);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(console.texts().empty());

    // By now b has run and a was cancelled earlier. Neither handle is known any more, so each
    // attempt logs one message.
    host.CancelInvokeAfter(b);
    host.CancelInvokeAfter(a);
    EXPECT_EQ(console.texts(),
              std::vector<std::string>(2,
                                       "Could not find delegate. Impossible to cancel "
                                       "invokation."));
}

// Each step is counted after a frame wait, so nothing is counted when the routine starts. The
// counter is held by reference and must outlive the routine.
engine::Routine Frames(int count, int& steps) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextFrame{};
        ++steps;
    }
}

TEST_F(EngineHostServiceTest, RoutinesWithAndWithoutCompletion) {
    int steps = 0;
    int completions = 0;
    host.StartRoutine(Frames(3, steps), [&] { ++completions; });
    RunFrames(2);
    EXPECT_EQ(completions, 0);
    // Three steps need three frames. The fourth is spare and shows that the completion runs only
    // once.
    RunFrames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);

    int stoppedSteps = 0;
    auto stopped = host.StartRoutine(Frames(5, stoppedSteps), [&] { ++completions; });
    RunFrames(1);
    // Stopping after one step must also drop the completion, so the count stays at 1 from the
    // first routine.
    host.StopRoutine(stopped);
    RunFrames(10);
    EXPECT_EQ(stoppedSteps, 1);
    EXPECT_EQ(completions, 1);

    int plainSteps = 0;
    auto plain = host.StartRoutine(Frames(2, plainSteps));
    EXPECT_FALSE(plain.empty());
    RunFrames(3);
    EXPECT_EQ(plainSteps, 2);
}

TEST_F(EngineHostServiceTest, ForwardsEngineCallbacks) {
    std::vector<std::string> seen;
    host.ApplicationPause().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    host.ApplicationFocus().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    host.ApplicationQuit().Subscribe([&] { seen.push_back("quit"); });
    int updates = 0;
    host.FrameUpdate().Subscribe([&] { ++updates; });
    RunFrames(3);
    engine().SendApplicationPause(true);
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(false);
    engine().Quit();
    // No frame runs after the sends, so the handlers have to be called within them, and the sends
    // must not count as updates.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
}

TEST_F(EngineHostServiceTest, HostObjectOutlivesSceneLoadsUntilDeinitialized) {
    int disables = 0;
    host.Disable().Subscribe([&] { ++disables; });
    ASSERT_TRUE(LoadScene(EmptyScene));
    ASSERT_NE(host.Behaviour(), nullptr);
    EXPECT_NE(engine::GameObject::Find(EngineHostService::HostObjectName), nullptr);

    bool ran = false;
    host.InvokeAfter(5, [&] { ran = true; });
    host.Deinitialize();
    // The host object is looked up after one more frame, which leaves room for destruction that is
    // put off until the frame ends.
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find(EngineHostService::HostObjectName), nullptr);
    // A count of one also shows that the earlier scene load did not disable the host.
    EXPECT_EQ(disables, 1);
    // The delay of 5 seconds is about 300 frames, so 400 would have reached it.
    RunFrames(400);
    EXPECT_FALSE(ran);
    EXPECT_EQ(host.InvokeAfter(0, [] {}), 0u);
    // After shutdown, handle 0 and an empty routine handle mean that the request was refused. The
    // disables counter only fills the step parameter here.
    EXPECT_TRUE(host.StartRoutine(Frames(1, disables)).empty());
}

}  // namespace
}  // namespace framework

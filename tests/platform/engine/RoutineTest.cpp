/*
 * Checks how routines started on a behaviour advance with the frames, end, fail and are stopped.
 * The coroutines at the top report through pointers to a test's locals, so those locals must stay
 * alive while frames run. A test starts a routine on the shared host, moves time on with RunFrames
 * or RunFor, and then reads its counters or logs. StartRoutine runs the body up to its first wait
 * before it returns, so a counter stands at 1 before any frame has run. The last two tests cover
 * timed calls made with Invoke and CallLater.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitRealSeconds;
using engine::WaitSeconds;

// Overrides no hooks, so what a test sees comes from its routines alone.
class Host : public engine::Behaviour {};

Routine CountFrames(int* counter) {
    // Has no end of its own: a routine made from this stops only when something outside ends it.
    while (true) {
        ++*counter;
        co_await NextFrame{};
    }
}

// Notes the number of the frame in which the wait ended rather than a time, so the expected value
// is a whole number and needs no tolerance.
Routine MarkAfter(float seconds, bool real, int* frameDone) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    *frameDone = engine::Time::frameCount();
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // The child starts inside this await and runs to its own first wait, so "child start" is
    // logged before StartRoutine returns to the test.
    co_await Child(log);
    log->push_back("parent after child");
}

Routine Throwing() {
    // The wait comes first so that the throw happens when a later frame resumes the routine, not
    // inside the StartRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine CatchesChild(bool* caught) {
    try {
        co_await Throwing();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

// Taking the pointer by value stores a copy in the coroutine's own state, which counts as an owner
// until that state is destroyed.
Routine HoldsShared(std::shared_ptr<int> value) {
    co_await NextFrame{};
    ++*value;
}

Routine AwaitsWithCaptures(std::shared_ptr<int> value) {
    // Holds the routine while the value is 0. Once the test sets it to 1, HoldsShared raises it to
    // 2 a frame later and the line after that await makes it 3.
    co_await engine::WaitUntil{[value] { return *value > 0; }};
    co_await HoldsShared(value);
    ++*value;
}

class RoutineTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    // Invoke is given "Ping" as a string, so the method has to be registered under that name. Host
    // is not registered, and its tests add it by type.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        engine_test::RegisterRecorder(registry);
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    int counter = 0;
    host->StartRoutine(CountFrames(&counter));
    EXPECT_EQ(counter, 1);
    RunFrames(3);
    EXPECT_EQ(counter, 4);
}

struct TimingCase {
    const char* name;
    float timeScale;
    bool real;
    float seconds;
    int expectedFrame;  // -1: never within the run
};

class RoutineTimingTest : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTimingTest, WaitsInItsOwnClock) {
    const TimingCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    // Stays at -1 if the routine never gets past its wait, which is what the game_paused case
    // expects.
    int done = -1;
    host->StartRoutine(MarkAfter(c.seconds, c.real, &done));
    // At 1/60 s a frame this is 4 s of real time, twice the longest expected wait: 1 s at half
    // speed, or 120 frames. A paused wait therefore had ample time to end wrongly.
    RunFrames(240);
    EXPECT_EQ(done, c.expectedFrame);
}

// Frames are 1/60 s; game time advances by frame * scale. The wait ends on the first frame at
// which its time has passed, and never in the frame that started it.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineTimingTest,
                         ::testing::Values(TimingCase{"game_1s", 1.0f, false, 1.0f, 60},
                                           TimingCase{"game_half_speed", 0.5f, false, 1.0f, 120},
                                           TimingCase{"game_paused", 0.0f, false, 1.0f, -1},
                                           TimingCase{"real_paused", 0.0f, true, 1.0f, 60},
                                           TimingCase{"real_half_speed", 0.5f, true, 0.5f, 30},
                                           TimingCase{"zero_waits_a_frame", 1.0f, false, 0.0f, 1},
                                           TimingCase{"zero_paused_still_waits", 0.0f, false, 0.0f,
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheCaller) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One frame is enough for both lines: the child resumes and ends, and the parent goes on in
    // that same frame instead of waiting for another.
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent after child"}));
}

// Temporaries of an awaited expression (a capturing predicate, a routine's by-value argument)
// must be destroyed exactly once; some compilers got this wrong.
TEST_F(RoutineTest, AwaitedTemporariesReleaseWhatTheyHoldOnce) {
    auto value = std::make_shared<int>(0);
    host->StartRoutine(AwaitsWithCaptures(value));
    RunFrames(2);
    EXPECT_GT(value.use_count(), 1) << "the waiting routine keeps its copy";
    *value = 1;
    // One of these frames sees the predicate hold, and another is taken by the wait in
    // HoldsShared.
    RunFrames(3);
    EXPECT_EQ(*value, 3);
    // Only the test's own pointer is left. A copy that was never released would make this higher,
    // and one released twice would take away a count it did not own.
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(RoutineTest, ExceptionReachesTheAwaitingRoutine) {
    bool caught = false;
    host->StartRoutine(CatchesChild(&caught));
    RunFrames(2);
    EXPECT_TRUE(caught);
}

TEST_F(RoutineTest, UncaughtExceptionEndsTheRoutineWithAnError) {
    std::vector<std::string> errors;
    // The listener writes to a local of this test, so it is removed before the test ends. Echo is
    // switched off only around the expected error.
    int id = engine::Console::AddListener([&](engine::ConsoleLevel level, std::string_view text) {
        if (level == engine::ConsoleLevel::Error)
            errors.emplace_back(text);
    });
    engine::Console::SetEcho(false);
    auto handle = host->StartRoutine(Throwing());
    RunFrames(2);
    engine::Console::SetEcho(true);
    engine::Console::RemoveListener(id);
    EXPECT_FALSE(handle.IsRunning());
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    int a = 0, b = 0, c = 0;
    auto handleA = host->StartRoutine(CountFrames(&a), "a");
    host->StartRoutine(CountFrames(&b), "b");
    host->StartRoutine(CountFrames(&c), "c");
    // The three counters went to 1 when started and reach 2 here. After the two stops, a and b
    // stay at 2 while c runs two more frames to 4.
    RunFrames(1);
    host->StopRoutine(handleA);
    host->StopRoutine("b");
    RunFrames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 4);
    host->StopAllRoutines();
    RunFrames(2);
    EXPECT_EQ(c, 4);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    int counter = 0;
    auto handle = host->StartRoutine(CountFrames(&counter));
    RunFrames(1);
    // Ends the routine at once, without waiting for a frame. Activating the object again does not
    // bring it back, so the counter stays at 2 over the next two frames.
    host->gameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->gameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter, 2);

    handle = host->StartRoutine(CountFrames(&counter));
    // Destruction takes effect later than this call. The new routine raised the counter to 3 when
    // it started and still gets one more step, to 4, in the first of the three frames.
    engine::Destroy(&host->gameObject());
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(counter, 4) << "runs in the frame it was destroyed, then never again";
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneKeepsItsRoutines) {
    int counter = 0;
    host->StartRoutine(CountFrames(&counter));
    // Unlike deactivating the object, this leaves the routine running: 1 at the start and one more
    // in each of two frames gives 3.
    host->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(counter, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRefuses) {
    host->gameObject().SetActive(false);
    engine::Console::SetEcho(false);
    int counter = 0;
    auto handle = host->StartRoutine(CountFrames(&counter));
    engine::Console::SetEcho(true);
    // A refused start gives an empty handle, and the body does not run even as far as its first
    // wait, so the counter stays at 0.
    EXPECT_TRUE(handle.empty());
    EXPECT_EQ(counter, 0);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int steps = 0;
    engine::RoutineHandle self;
    // The lambda takes parameters instead of capturing. Parameters are copied into the coroutine's
    // state, while captures would stay in the lambda object, which the coroutine would have to
    // rely on outliving it.
    auto selfStopping = [](int* steps, engine::RoutineHandle* self, Host* host) -> Routine {
        ++*steps;
        // The handle is assigned only after StartRoutine returns, and the first part of the body
        // runs inside that call. This wait makes sure that the handle is set before it is used
        // below.
        co_await NextFrame{};
        host->StopRoutine(*self);
        // Still runs after the stop, since a routine cannot be cut off in the middle of a step.
        // That makes 2, and the wait that follows is never resumed.
        ++*steps;
        co_await NextFrame{};
        ++*steps;
    };
    self = host->StartRoutine(selfStopping(&steps, &self, host));
    RunFrames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, InvokeCallsARegisteredMethodAndCanBeCancelled) {
    auto* recorder = engine::GameObject::Create("r")->AddComponent<engine_test::Recorder>();
    // Lets Start happen before the log is cleared, so that only calls to Ping can appear in it
    // afterwards.
    RunFrames(1);
    engine_test::Calls().clear();
    recorder->Invoke("Ping", 0.5f);
    recorder->Invoke("Ping", 1.0f);
    EXPECT_TRUE(recorder->IsInvoking("Ping"));
    // Goes past the call due at 0.5 s but not the one due at 1 s. The cancel then removes the
    // second, and another full second adds nothing to the log.
    RunFor(0.55);
    EXPECT_EQ(engine_test::Calls(), std::vector<std::string>{"r.Ping"});
    recorder->CancelInvoke("Ping");
    RunFor(1.0);
    EXPECT_EQ(engine_test::Calls().size(), 1u);
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
}

TEST_F(RoutineTest, DelayedCallsWaitInGameOrRealTime) {
    int game = 0, real = 0;
    engine::Time::SetTimeScale(0);
    host->CallLater(0.1f, [&] { ++game; });
    host->CallLater(
        0.1f, [&] { ++real; }, engine::TimeKind::Real);
    // Counts into the same variable as the call before it, so a cancel that did not work would
    // show as 2 instead of 1.
    auto cancelled = host->CallLater(
        0.1f, [&] { ++real; }, engine::TimeKind::Real);
    host->StopRoutine(cancelled);
    RunFor(0.5);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    // The game-time call was held, not dropped, while the scale was 0. It needs 0.1 s of game time
    // and fires within the next 0.5 s.
    engine::Time::SetTimeScale(1);
    RunFor(0.5);
    EXPECT_EQ(game, 1);
}

}  // namespace

/*
 * Checks how work is handed from worker threads to the main thread and how a worker reports its
 * result. Workers queue callbacks through ThreadUtility, and a frame run by the fixture drains
 * them on the test's thread, provided SetMainThreadId and the host's Initialize came first.
 * Callbacks write to plain locals without a lock, because they run only on that thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "framework/threading/EngineHostService.h"
#include "framework/threading/ThreadUtility.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

class ThreadUtilityTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ThreadUtility::SetMainThreadId();
        host.Initialize();
    }
    void TearDown() override {
        host.Deinitialize();
        EngineFixture::TearDown();
    }

    EngineHostService host;
};

TEST_F(ThreadUtilityTest, CallbacksFromSeveralThreadsRunOnceEachInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ran] {
            EXPECT_FALSE(ThreadUtility::IsMainThread());
            for (int i = 0; i < kPerThread; ++i) {
                ThreadUtility::ExecuteOnMainThread([t, i, &ran] {
                    EXPECT_TRUE(ThreadUtility::IsMainThread());
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    // Joining before the first frame means that all 8000 callbacks are queued and none has run,
    // which makes the checks below repeatable.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(ran.empty());

    RunFrames(1);

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread));
    // Holds the index expected next from each thread. Threads may interleave freely: (0,0), (2,0),
    // (0,1) passes, but (0,1) before (0,0) does not.
    std::vector<int> next(kThreads, 0);
    for (auto [thread, index] : ran) {
        EXPECT_EQ(index, next[thread]++) << "thread " << thread;
    }
    // A second frame must find the queue empty and run nothing again.
    RunFrames(1);
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST_F(ThreadUtilityTest, CallbacksQueuedWhileFramesRunAllArriveOnTheMainThread) {
    constexpr int kThreads = 3;
    constexpr int kPerThread = 500;
    std::vector<int> counts(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &counts] {
            for (int i = 0; i < kPerThread; ++i) {
                ThreadUtility::ExecuteOnMainThread([t, &counts] { ++counts[t]; });
            }
        });
    }
    // Runs on the main thread, as do the increments, so the counts are read without a lock.
    auto done = [&] {
        for (int count : counts) {
            if (count != kPerThread) {
                return false;
            }
        }
        return true;
    };
    // The result is kept and not asserted here, because leaving the test with unjoined threads
    // would end the process. After the join one more frame drains what was queued late.
    bool arrived = RunUntil(done);
    for (std::thread& thread : threads) {
        thread.join();
    }
    RunFrames(1);
    EXPECT_TRUE(arrived || done());
    EXPECT_EQ(counts, std::vector<int>(kThreads, kPerThread));
}

TEST_F(ThreadUtilityTest, DrainComesRightAfterThePerFrameEvent) {
    std::vector<std::string> order;
    host.FrameUpdate().Subscribe([&] { order.push_back("update"); });
    host.LateFrameUpdate().Subscribe([&] { order.push_back("late"); });
    // Queued from another thread, since on the main thread the callback would run at once and not
    // wait for the frame. The join makes sure it is waiting before the frame starts.
    std::thread([&] {
        ThreadUtility::ExecuteOnMainThread([&] { order.push_back("queued"); });
    }).join();
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "queued", "late"}));
}

TEST_F(ThreadUtilityTest, OnTheMainThreadACallbackRunsAtOnce) {
    bool ran = false;
    ThreadUtility::ExecuteOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    // An empty function has to be accepted without being called, as calling it would throw
    // std::bad_function_call.
    ThreadUtility::ExecuteOnMainThread({});
}

TEST_F(ThreadUtilityTest, AThrowingCallbackDoesNotStopTheBatch) {
    support::ConsoleCapture console;
    int ran = 0;
    std::thread([&] {
        // The throwing callback is queued first, so the counter rises only if the drain catches
        // the exception and carries on in the same frame.
        ThreadUtility::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
        ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
    }).join();
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    ASSERT_FALSE(console.texts().empty());
    EXPECT_NE(console.texts().back().find("boom"), std::string::npos);
}

TEST(ThreadUtilityWorkerTest, RunMethodInThreadReportsTheOutcomeOnTheWorker) {
    support::ConsoleCapture console;
    struct Case {
        std::function<void()> method;
        bool succeeded;
    };
    const Case cases[] = {
        {[] {}, true},
        {[] { throw std::runtime_error("worker failed"); }, false},
    };
    for (const Case& c : cases) {
        std::thread::id completedOn;
        // Starts as the opposite of the expected outcome, so a completion that never runs fails
        // the check.
        bool result = !c.succeeded;
        std::thread worker =
            ThreadUtility::RunMethodInThread("Worker", c.method, [&](bool succeeded) {
                completedOn = std::this_thread::get_id();
                result = succeeded;
            });
        // The id is taken before the join, since a joined thread object no longer has one. The
        // join also orders the worker's writes before the reads below.
        std::thread::id workerId = worker.get_id();
        worker.join();
        EXPECT_EQ(result, c.succeeded);
        EXPECT_EQ(completedOn, workerId);
    }
}

}  // namespace
}  // namespace framework

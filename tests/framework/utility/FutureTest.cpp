/*
 * Checks when continuations run: in the order they were added once the promise gets its result,
 * and immediately if the future already has one. It also covers a second attempt to set the result
 * and a promise destroyed during delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utility/Future.h"

namespace framework {
namespace {

TEST(FutureTest, ContinuationsRunInOrderWhenTheResultIsSetAndAtOnceAfterwards) {
    Promise<int> promise;
    Future<int> future = promise.GetFuture();
    std::vector<std::string> calls;
    future.Then([&](const int& value) {
        calls.push_back("first " + std::to_string(value));
        // Added while the result is being delivered: runs at once.
        future.Then([&](const int& again) { calls.push_back("nested " + std::to_string(again)); });
    });
    future.Then([&](const int& value) { calls.push_back("second " + std::to_string(value)); });
    EXPECT_FALSE(future.IsCompleted());
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(promise.TrySetResult(7));
    // The nested call comes before "second", although "second" was added earlier, because the
    // result is already visible while it is being delivered.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "nested 7", "second 7"}));
    EXPECT_FALSE(promise.TrySetResult(8)) << "a result is set once";
    future.Then([&](const int& value) { calls.push_back("late " + std::to_string(value)); });
    EXPECT_EQ(calls.back(), "late 7");
    EXPECT_EQ(future.Result(), 7);
}

TEST(FutureTest, AContinuationMayDropTheLastPromise) {
    auto promise = std::make_unique<Promise<void>>();
    Future<void> future = promise->GetFuture();
    int runs = 0;
    future.Then([&] {
        // Destroys the promise while its own TrySetResult is still running. Delivery must
        // therefore not touch the promise afterwards, yet still reach the second continuation.
        promise.reset();
        ++runs;
    });
    future.Then([&] { ++runs; });
    promise->TrySetResult();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(future.IsCompleted());
    // Ready-made futures are complete from the start and need no promise.
    EXPECT_TRUE(Future<void>::Completed().IsCompleted());
    EXPECT_EQ(Future<std::string>::FromResult("done").Result(), "done");
}

}  // namespace
}  // namespace framework

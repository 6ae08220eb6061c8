/*
 * Puts the logger under concurrent load and compares the number of recorded messages with the
 * number that should have been admitted. The recording output has no lock of its own, so a correct
 * count depends on the logger serializing its writes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/logging/Logger.h"
#include "tests/framework/logging/RecordingOutput.h"

namespace framework {
namespace {

using testing_support::RecordingConfig;

// Eight threads log while the main thread keeps replacing a configuration: every message reaches
// the always-on output exactly once, and writes never overlap.
TEST(LoggerThreadsTest, EightThreadsLogWhileConfigurationsChange) {
    Logger logger;
    // The filter leaves out Error, so only one of the two messages in each step is recorded: 8
    // threads times 2000 steps gives 16000.
    auto steady = std::make_shared<RecordingConfig>(Severity::Info | Severity::Warning,
                                                    std::vector<CategoryConfig>{}, true, "Steady");
    logger.AddConfig(steady);
    constexpr int kThreads = 8;
    constexpr int kMessages = 2000;
    // Threads spin on this flag until all of them exist, so logging overlaps with the
    // reconfiguration loop instead of with thread creation.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < kMessages; ++i) {
                const FormatArg args[] = {t, i};
                logger.Log(Severity::Info, 0, nullptr, MessageArgs("{0}:{1}", args),
                           LogSite{{}, std::source_location::current()});
                logger.Log(Severity::Error, 0, nullptr, MessageArgs("filtered"),
                           LogSite{{}, std::source_location::current()});
            }
        });
    }
    go.store(true);
    for (int round = 0; round < 200; ++round) {
        // The separate provider name gives this configuration its own output, so the counted one
        // is not shared with it.
        auto toggled = std::make_shared<RecordingConfig>(
            Severity::All, std::vector{CategoryConfig{"framework", Severity::Error, 1, false}},
            false, "Toggled");
        logger.AddConfig(toggled);
        logger.RemoveConfig(toggled);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The records may be read only after the joins, because the vector itself is not synchronized.
    EXPECT_EQ(steady->lastCreated->records.size(), static_cast<std::size_t>(kThreads * kMessages));
}

}  // namespace
}  // namespace framework

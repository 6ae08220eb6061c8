/*
 * Gives a test its own engine and drives it frame by frame. SetUp makes the data folder and hands
 * over to Restart, which builds the engine from default options that a subclass can adjust. The
 * running helpers then call Tick, stopping by frame count, virtual time, a predicate or the end of
 * a scene load.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <random>
#include <thread>

#include <unistd.h>

#include "platform/engine/SceneSystem.h"

namespace testing_support {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
    // The counter separates folders within a process, the process id separates test programs
    // running side by side, and the random part covers an id used again after a run that left its
    // folder behind.
    static std::atomic<int> counter{0};
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                   "-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

void EngineFixture::SetUp() {
    dataDir_ = MakeTempFolder("airtime-test");
    Restart();
}

void EngineFixture::TearDown() {
    // The engine goes first, so it is gone before its data folder is deleted. The error code form
    // of remove_all then reports a failed removal without throwing.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void EngineFixture::RegisterTypes(engine::ComponentRegistry&) {}

void EngineFixture::Configure(engine::EngineOptions&) {}

void EngineFixture::Restart() {
    // Assigning the new engine directly would build it while the old one still lived, and both
    // would have the data folder at once.
    engine_.reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_;
    options.batchMode = true;
    options.virtualClock = true;
    options.startUnixTime = 1'700'000'000.0;
    // Comes after the defaults, so a subclass can override them, and runs again on a relaunch.
    Configure(options);
    engine_ = std::make_unique<engine::Engine>(options);
    RegisterTypes(engine_->registry());
}

void EngineFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Tick();
    }
}

void EngineFixture::RunFor(double seconds) {
    // The small slack absorbs rounding in the summed frame times; without it, 0.5 s reached as
    // 0.4999999999 would cost an extra frame.
    double end = engine_->time().unscaledTime + seconds - 1e-9;
    while (engine_->time().unscaledTime < end) {
        engine_->Tick();
    }
}

void EngineFixture::AdvanceClock(double seconds) {
    engine_->clock().Advance(seconds);
}

bool EngineFixture::RunUntil(const std::function<bool()>& predicate,
                             std::chrono::milliseconds realLimit) {
    auto deadline = std::chrono::steady_clock::now() + realLimit;
    // The predicate is asked before the deadline, so it gets at least one chance even with a limit
    // of zero.
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        engine_->Tick();
        // Other threads are doing the work; give them the processor between frames.
        std::this_thread::yield();
    }
    return true;
}

bool EngineFixture::LoadScene(const std::string& name, bool additive) {
    auto operation = engine_->scenes().Load(
        name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    // Ten frames at most, so a load that does not finish cannot hang the test.
    for (int i = 0; i < 10 && !operation->isDone(); ++i) {
        engine_->Tick();
    }
    return operation->succeeded();
}

}  // namespace testing_support

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace testing_support {

// A fresh engine on the virtual clock with its own empty data folder, per test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the component types a test needs; called before the engine runs a frame.
    virtual void RegisterTypes(engine::ComponentRegistry& registry);
    // Adjusts the engine's options before it starts.
    virtual void Configure(engine::EngineOptions& options);

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void RunFrames(int frames);
    // Runs frames until `seconds` of real (unscaled) time have passed on the virtual clock.
    void RunFor(double seconds);
    // Moves the clock forward without running frames, as when the device sleeps.
    void AdvanceClock(double seconds);
    // For waits on real threads: runs frames until the predicate holds or `realLimit` of wall
    // time passes. Returns whether the predicate held.
    bool RunUntil(const std::function<bool()>& predicate,
                  std::chrono::milliseconds realLimit = std::chrono::seconds(5));
    // Loads a scene and runs frames until the load is done; returns whether it succeeded.
    bool LoadScene(const std::string& name, bool additive = false);

    // Shuts the engine down and starts a new one on the same data folder (a relaunch).
    void Restart();

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

// A unique empty folder below the system's temporary folder, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace testing_support

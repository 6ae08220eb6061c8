#pragma once

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
class ILoggerOutputConfig;
}

namespace monetization_test {

// An engine with every game type, the Java-side stand-ins and the framework's host, started on
// demand from the shipped configuration with the nodes a test replaces. The stand-ins start
// without a script, so each test states the device's answers it needs.
class MonetizationFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterTypes(engine::ComponentRegistry& registry) override;
    void Configure(engine::EngineOptions& options) override;

    // Replaces (or, with null, removes) top-level nodes of the configuration the host reads at
    // its next start.
    void SetConfig(const nlohmann::json& nodes);
    // The node as the host will read it.
    nlohmann::json ConfigNode(const std::string& key) const { return config_.value(key, nlohmann::json()); }
    // Lets information lines through the logger as well, for tests that read them.
    void ShowInfoLogs();
    // Reads the device locale, then starts the host; returns whether it started.
    bool StartCore();
    // Lines the engine console got since the test began (kept off standard error).
    std::vector<std::string> ConsoleLines() const { return console_->texts(); }
    // Whether some console line holds `text`.
    bool Logged(const std::string& text) const;
    // Stops the host and relaunches the engine on the same data; the stand-ins' scripts are
    // gone with the old engine.
    void Relaunch();

    // The shipped scenes, so that the main scene can load.
    bool withScenes = false;

private:
    void WriteConfig();
    void StopCore();

    std::filesystem::path assets_;
    nlohmann::json config_;
    std::unique_ptr<support::ConsoleCapture> console_;
    std::shared_ptr<framework::ILoggerOutputConfig> infoOutput_;
};

}  // namespace monetization_test

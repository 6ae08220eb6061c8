/*
 * Gives each test its own assets folder, with a configuration copied from the shipped one, and
 * runs the engine and host on it. SetConfig changes the copy in memory and rewrites the file, so a
 * change takes effect at the next host start. Teardown and Relaunch share StopCore, which also
 * works when the host never started.
 */
#include "tests/monetization/support/MonetizationFixture.h"

#include <fstream>

#include "app/TypeRegistration.h"
#include "framework/core/Core.h"
#include "framework/logging/DefaultOutputConfig.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadUtility.h"
#include "monetization/identity/SystemLocaleProvider.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/JavaStandIns.h"
#include "tests/monetization/support/TestServices.h"

namespace monetization_test {

namespace {

std::filesystem::path ShippedAssets() {
    return std::filesystem::path(AIRTIME_DEFAULT_ASSETS_DIR);
}

}  // namespace

void MonetizationFixture::SetUp() {
    EnsureServiceTypes();
    // The views' scripts, the journal and the data service's settings are static and outlive a
    // test, so leftovers would reach the next one.
    ViewA::Reset();
    ViewB::Reset();
    ViewC::Reset();
    ViewJournal().clear();
    FakeDataService::Reset();
    console_ = std::make_unique<support::ConsoleCapture>();
    // The folder and its configuration are made before the engine's set-up, since Configure hands
    // this path to the engine.
    assets_ = testing_support::MakeTempFolder("airtime-monetization-assets");
    std::filesystem::create_directories(assets_ / "Core");
    std::ifstream shipped(ShippedAssets() / "Core" / "config.json");
    config_ = nlohmann::json::parse(shipped);
    WriteConfig();
    EngineFixture::SetUp();
    framework::ThreadUtility::SetMainThreadId();
    native::JavaBridge::Reset();
    native::JavaStandIns::Define();
    framework::Core::Reset();
}

void MonetizationFixture::TearDown() {
    StopCore();
    // The logger's outputs are shared by the whole process, so an output left here would stay on
    // for later tests.
    if (infoOutput_) {
        framework::Log::RemoveConfig(infoOutput_);
        infoOutput_.reset();
    }
    native::JavaBridge::Reset();
    EngineFixture::TearDown();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
    // Released last, so that lines written while the engine shuts down are still captured.
    console_.reset();
}

bool MonetizationFixture::Logged(const std::string& text) const {
    for (const std::string& line : ConsoleLines()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void MonetizationFixture::ShowInfoLogs() {
    // The logger keeps the configuration of the process's first start, so the test adds an
    // output of its own that lets everything through.
    infoOutput_ = std::make_shared<framework::DefaultOutputConfig>();
    framework::Log::AddConfig(infoOutput_);
}

void MonetizationFixture::RegisterTypes(engine::ComponentRegistry& registry) {
    app::RegisterAllTypes(registry);
}

void MonetizationFixture::Configure(engine::EngineOptions& options) {
    if (withScenes) {
        // The shipped scenes, templates and sounds beside this test's configuration.
        for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets())) {
            const std::filesystem::path link = assets_ / entry.path().filename();
            // "Core" holds this test's own configuration and must not be linked. symlink_status
            // looks at the link itself, so a link from an earlier call counts as present even if
            // its target is gone; creating it again would throw.
            if (entry.path().filename() == "Core" ||
                std::filesystem::exists(std::filesystem::symlink_status(link))) {
                continue;
            }
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
    options.assetsDir = assets_;
}

void MonetizationFixture::SetConfig(const nlohmann::json& nodes) {
    for (const auto& [key, value] : nodes.items()) {
        if (value.is_null()) {
            config_.erase(key);
        } else {
            // The node is replaced, not merged, so a test has to supply all the fields it needs.
            config_[key] = value;
        }
    }
    WriteConfig();
}

void MonetizationFixture::WriteConfig() {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // host can read it.
    std::ofstream(assets_ / "Core" / "config.json") << config_.dump(1, '\t');
}

bool MonetizationFixture::StartCore() {
    game::SystemLocaleProvider::Initialize();
    // Stays false unless the callback reports success before Initialize returns, so a start still
    // under way counts as not started.
    bool started = false;
    framework::Core::Initialize([&](bool succeeded) { started = succeeded; });
    return started && framework::Core::IsInitialized();
}

void MonetizationFixture::StopCore() {
    if (framework::Core::IsInitialized()) {
        framework::Core::Deinitialize();
    }
    framework::Core::Reset();
}

void MonetizationFixture::Relaunch() {
    StopCore();
    Restart();
    framework::Core::Reset();
}

}  // namespace monetization_test

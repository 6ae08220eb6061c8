/*
 * Exercises the static Core facade the way an application uses it: bootstrap or initialize, read
 * the service properties, stop. Core keeps its state and events for the whole process, so the
 * fixture resets it before and after a test and counts success and failure through two
 * subscriptions. The first test runs on the shipped configuration, the second follows the order of
 * events and callbacks, and the third patches the configuration before the bootstrap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/activity/IActivityService.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "framework/core/IStateService.h"
#include "framework/input/IInputService.h"
#include "framework/input/InputService.h"
#include "framework/logging/configurator/ILoggerConfiguratorService.h"
#include "framework/threading/EngineHostService.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

class CoreTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        // Makes the thread that runs the test count as the main thread.
        ThreadUtility::SetMainThreadId();
        Core::Reset();
        // The handlers capture this, so the ids are kept and TearDown unsubscribes them before the
        // fixture is destroyed.
        succeeded = Core::InitializationSucceeded().Subscribe([this] { ++successes; });
        failed = Core::InitializationFailed().Subscribe([this] { ++failures; });
    }
    void TearDown() override {
        // A test may have stopped Core itself, so it is stopped here only if still running.
        if (Core::IsInitialized()) {
            Core::Deinitialize();
        }
        Core::Reset();
        Core::InitializationSucceeded().Unsubscribe(succeeded);
        Core::InitializationFailed().Unsubscribe(failed);
        EngineFixture::TearDown();
    }

    int successes = 0;
    int failures = 0;
    Event<>::Id succeeded = 0;
    Event<>::Id failed = 0;
};

TEST_F(CoreTest, StartsEveryFrameworkServiceFromTheShippedConfiguration) {
    support::ConsoleCapture console;
    EXPECT_FALSE(Core::IsInitialized()) << "nothing starts before the bootstrap";
    Core::Bootstrap();
    // The repeated call must do nothing: the success count below stays at 1.
    Core::Bootstrap();
    ASSERT_TRUE(Core::IsInitialized());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    ASSERT_NE(Core::Config(), nullptr);

    // Asserted, not just expected, because some of these pointers are dereferenced further down.
    ASSERT_NE(Core::EngineHost(), nullptr);
    ASSERT_NE(Core::Activity(), nullptr);
    ASSERT_NE(Core::Input(), nullptr);
    ASSERT_NE(Core::LoggerConfigurator(), nullptr);
    EXPECT_EQ(Core::GetService<IEngineHostService>(), Core::EngineHost());
    // Any service matches ICoreService, so this lookup returns the first one in the host's list.
    EXPECT_EQ(Core::GetService<ICoreService>(), Core::GetService<ILoggerConfiguratorService>())
        << "the logger configuration starts first";
    EXPECT_NE(Core::LoggerConfigurator()->LoggerOutputConfig(), nullptr);

    // Declared only: nothing implements them, so their properties stay empty.
    EXPECT_EQ(Core::States(), nullptr);
    EXPECT_EQ(Core::UI(), nullptr);
    EXPECT_EQ(Core::Data(), nullptr);
    EXPECT_EQ(Core::Assets(), nullptr);
    EXPECT_EQ(Core::Localization(), nullptr);
    EXPECT_EQ(Core::Plugins(), nullptr);
    EXPECT_EQ(Core::RemoteConfigHandler(), nullptr);

    EXPECT_NE(engine::GameObject::Find(EngineHostService::HostObjectName), nullptr);
    EXPECT_NE(engine::GameObject::Find(InputService::EventSystemObjectName), nullptr);
    bool entered = false;
    Core::Activity()->Enter([&](bool ok) { entered = ok; });
    EXPECT_TRUE(entered);
    Core::Activity()->Exit();

    bool stopped = false;
    Core::Deinitialize([&] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(Core::IsInitialized());
    EXPECT_EQ(Core::EngineHost(), nullptr);
    EXPECT_EQ(Core::Config(), nullptr);
    // Lets one frame pass before the lookups, so that destruction put off until the end of a frame
    // has also happened.
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find(EngineHostService::HostObjectName), nullptr);
    EXPECT_EQ(engine::GameObject::Find(InputService::EventSystemObjectName), nullptr);
}

TEST_F(CoreTest, LifecycleEventsAndRepeatedCalls) {
    std::vector<std::string> events;
    // The name is copied into the handler because the parameter is gone by the time the event
    // fires, whereas events outlives the handlers.
    auto record = [&](const char* name) { return [&events, name] { events.push_back(name); }; };
    auto will = Core::WillInitialize().Subscribe(record("will initialize"));
    auto ok = Core::InitializationSucceeded().Subscribe(record("succeeded"));
    auto willStop = Core::WillDeinitialize().Subscribe(record("will deinitialize"));
    auto stopped = Core::Deinitialized().Subscribe(record("deinitialized"));

    Core::Initialize([&](bool result) { events.push_back(result ? "callback ok" : "callback"); });
    // Core is already running here, so this callback is not called and its text is missing from
    // the expected list.
    Core::Initialize([&](bool) { events.push_back("second callback"); });
    Core::ShutDown(true, [&] { events.push_back("shut down"); });
    EXPECT_FALSE(Core::IsShuttingDown());
    EXPECT_FALSE(Core::IsDeinitializing());
    // The success event precedes the caller's callback, and a shutdown goes through the normal
    // stop events before its own callback.
    EXPECT_EQ(events,
              (std::vector<std::string>{"will initialize", "succeeded", "callback ok",
                                        "will deinitialize", "deinitialized", "shut down"}));
    // The handlers refer to the local vector, while Core's events live on after this test.
    Core::WillInitialize().Unsubscribe(will);
    Core::InitializationSucceeded().Unsubscribe(ok);
    Core::WillDeinitialize().Unsubscribe(willStop);
    Core::Deinitialized().Unsubscribe(stopped);
}

TEST_F(CoreTest, TheFacadeNodeCanKeepTheHostFromStartingAtBootstrap) {
    // Must come before Bootstrap, which reads this setting.
    ConfigTools::ApplyPatch(R"({"servicesFacade":{"initializeCoreAutomatically":false}})", false);
    Core::Bootstrap();
    EXPECT_FALSE(Core::IsInitialized());
    EXPECT_EQ(successes + failures, 0);
    // The setting holds back only the bootstrap; an explicit call still starts Core.
    Core::Initialize();
    EXPECT_TRUE(Core::IsInitialized());
}

}  // namespace
}  // namespace framework

/*
 * Checks how a configuration node reaches a logger and decides what it admits. A loader added to
 * the logger supplies the node as an output configuration, and a patch applied through ConfigTools
 * must then change what that same logger lets through. The fixture clears the config cache around
 * each test, so a patch made by one cannot carry over into the next. The service test counts the
 * events raised by initialization and deinitialization.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/config/ConfigTools.h"
#include "framework/logging/Logger.h"
#include "framework/logging/configurator/LoggerConfiguratorConfigNode.h"
#include "framework/logging/configurator/LoggerConfiguratorOutputLoader.h"
#include "framework/logging/configurator/LoggerConfiguratorService.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

class LoggerConfiguratorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        ConfigTools::ResetConfigCache();
    }
    void TearDown() override {
        // The cache is reset while the engine fixture is still up, the reverse of the order in
        // SetUp.
        ConfigTools::ResetConfigCache();
        EngineFixture::TearDown();
    }
};

TEST_F(LoggerConfiguratorTest, TheShippedReleaseSettingsAdmitOnlyWarningsAndErrors) {
    Logger logger;
    auto loader = std::make_unique<LoggerConfiguratorOutputLoader>();
    // Ownership of the loader moves into the logger below, so this pointer is the test's only way
    // to query it afterwards.
    LoggerConfiguratorOutputLoader* raw = loader.get();
    logger.AddLoader(std::move(loader));
    ASSERT_NE(raw->Node(), nullptr);
    EXPECT_EQ(logger.DefaultOutputConfiguration(), raw->Node());
    EXPECT_EQ(logger.OutputConfigurations().size(), 1u) << "the built-in output is replaced";
    EXPECT_FALSE(logger.CanDisplayLog(0, Severity::Info));
    EXPECT_TRUE(logger.CanDisplayLog(0, Severity::Warning));
    EXPECT_TRUE(logger.CanDisplayLog(0, Severity::Error));
    EXPECT_TRUE(raw->AutogenerateCategories());
}

TEST_F(LoggerConfiguratorTest, APatchOfTheNodeIsAppliedToTheLogger) {
    Logger logger;
    logger.AddLoader(std::make_unique<LoggerConfiguratorOutputLoader>());
    // Asserted first, so that Info passing further down can only come from the patch.
    ASSERT_FALSE(logger.CanDisplayLog(0, Severity::Info));
    ASSERT_TRUE(ConfigTools::ApplyPatch(
        R"({"Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode":{
            "releaseBuildFilterSettings":{"typeFilter":7},
            "customCategories":[{"category":"Game.Quiet","logTypeFilter":4}]}})",
        false));
    EXPECT_TRUE(logger.CanDisplayLog(0, Severity::Info));
    // The patch configures only Game.Quiet. Its filter of 4 lets Error through but not Warning,
    // although the type filter of 7 would not have stopped the call.
    const std::vector<std::string> quiet{"Game", "Game.Quiet"};
    EXPECT_FALSE(logger.CanDisplayLog(0, Severity::Warning, &quiet));
    EXPECT_TRUE(logger.CanDisplayLog(0, Severity::Error, &quiet));
}

TEST(LoggerConfiguratorNodeTest, CategoriesComePredefinedThenCustomThenGrouped) {
    LoggerConfiguratorConfigNode node;
    EXPECT_EQ(node.TypeFilter(), Severity::Warning | Severity::Error);
    EXPECT_EQ(node.predefinedCategories.name, "Predefined Categories");
    EXPECT_TRUE(node.DisableBuiltInOutput());
    // Each source gets its own letters, so the joined list shows both the order of the sources and
    // the order within them: G1 yields C and D before G2 yields E.
    node.predefinedCategories.categories = {{"A"}};
    node.customCategories = {{"B"}};
    node.groupedCategories = {CategoryGroup{false, false, "G1", {{"C"}, {"D"}}},
                              CategoryGroup{false, false, "G2", {{"E"}}}};
    std::vector<std::string> names;
    for (const CategoryConfig& category : node.Categories()) {
        names.push_back(category.category);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(LoggerConfiguratorTest, TheServiceSucceedsAtOnceAndExposesTheNode) {
    LoggerConfiguratorService service;
    int succeeded = 0;
    // Subscribed before Initialize because the event is raised during that call. No frame runs in
    // between, so a count of 1 means success was reported synchronously.
    service.InitializationSucceeded().Subscribe([&] { ++succeeded; });
    service.Initialize();
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_NE(service.LoggerOutputConfig(), nullptr);
    int stopped = 0;
    service.Deinitialized().Subscribe([&] { ++stopped; });
    service.Deinitialize();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(service.IsInitialized());
}

}  // namespace
}  // namespace framework

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "framework/commands/DataCommands.h"
#include "framework/commands/LocalizationCommands.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreService.h"
#include "framework/core/IDataService.h"
#include "framework/core/ILocalizationService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/ThreadUtility.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
}

class TestDataService : public CoreService, public IDataService {
public:
    void SetStringProperty(const std::string& key, const std::string& value) override {
        Received().push_back(key + "=" + value);
    }
    void SetBoolProperty(const std::string& key, bool value) override {
        Received().push_back(key + (value ? "=true" : "=false"));
    }

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

class TestLocalizationService : public CoreService, public ILocalizationService {
public:
    void SetActiveLanguage(const std::string& languageName) override {
        Received().push_back("language=" + languageName);
    }

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

class CommandsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        static std::once_flag once;
        std::call_once(once, [] {
            TypeRegistry& registry = ReflectionUtility::Registry();
            registry.Register<TestDataService, CoreService, IDataService>("Test.DataService");
            registry.Register<TestLocalizationService, CoreService, ILocalizationService>(
                "Test.LocalizationService");
        });
        ThreadUtility::SetMainThreadId();
        ConfigTools::ResetConfigCache();
        Core::Reset();
        Received().clear();
    }
    void TearDown() override {
        if (Core::IsInitialized()) {
            Core::Deinitialize();
        }
        Core::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(CommandsTest, CommandsReachTheInstalledServices) {
    ASSERT_TRUE(ConfigTools::ApplyPatch(R"({"servicesFacade":{"servicesConfig":{
        "dataServiceType":"Test.DataService",
        "localizationServiceType":"Test.LocalizationService"}}})",
                                        false));
    Core::Bootstrap();
    ASSERT_TRUE(Core::IsInitialized());
    ASSERT_NE(Core::Data(), nullptr);

    SetStringPropertyParam name;
    name.propertyKey = "playerName";
    name.propertyValue = "Ada";
    DataCommands::SetStringProperty(name);
    SetBoolPropertyParam sound;
    sound.propertyKey = "sound";
    sound.propertyValue = true;
    DataCommands::SetBoolProperty(sound);
    LocalizationCommands::SetActiveLanguage({"German"});
    support::ConsoleCapture console;
    LocaleCommands::SetActiveLanguage({"French"});

    EXPECT_EQ(Received(), (std::vector<std::string>{"playerName=Ada", "sound=true",
                                                    "language=German", "language=French"}));
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{"LocaleCommands is obsolete and will be removed in the "
                                       "future. Use LocalizationCommands instead."});
}

TEST_F(CommandsTest, WithoutTheServicesCommandsOnlyWarn) {
    support::ConsoleCapture console;
    SetStringPropertyParam name;
    name.propertyKey = "playerName";
    DataCommands::SetStringProperty(name);
    LocalizationCommands::SetActiveLanguage({"German"});
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(
        console.texts(),
        (std::vector<std::string>{
            "DataCommands.SetProperty: no data service is installed; 'playerName' is not set.",
            "LocalizationCommands.SetActiveLanguage: no localization service is installed; "
            "'German' is not set."}));
}

}  // namespace
}  // namespace framework

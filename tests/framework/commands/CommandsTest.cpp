/*
 * Checks that static command functions forward to whichever data and localization services the
 * core has installed, and that they only log a warning when there are none. Two recording services
 * append a line of text per setter call to one shared list, which the tests compare as a whole,
 * order included. The fixture registers both under type names; a configuration patch then selects
 * them by those names, and it has to be applied before the core is bootstrapped.
 */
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

// The core creates the test services from their type names, so the tests hold no pointer to them.
// This function-local static gives both services and the tests one common place to write and read;
// SetUp has to empty it, since it lives as long as the process.
std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
}

// Turns each setter call into key=value text, with a bool spelled out, so key "sound" with true is
// recorded as "sound=true".
class TestDataService : public CoreService, public IDataService {
public:
    void SetStringProperty(const std::string& key, const std::string& value) override {
        Received().push_back(key + "=" + value);
    }
    void SetBoolProperty(const std::string& key, bool value) override {
        Received().push_back(key + (value ? "=true" : "=false"));
    }
    std::string DefaultLocalContainerKey() const override { return "local"; }
    std::shared_ptr<SmartProperty<std::string>> GetStringProperty(
        std::string_view, std::string_view, std::string_view defaultValue) override {
        // Each call builds a new property from the default value, so nothing written through the
        // setters can be read back here.
        return std::make_shared<SmartProperty<std::string>>(std::string(defaultValue));
    }
    // The commands use only the setters; the rest answers as a service with no data.
    std::shared_ptr<ISmartPropertyOf<int>> GetIntProperty(std::string_view, std::string_view,
                                                          int) override {
        return nullptr;
    }
    bool IsContainerInitialized(std::string_view) const override { return false; }
    // The interface wants a reference, so the event has to be a member that lives as long as the
    // service.
    Event<const std::string&>& ContainerInitializationSucceeded() override { return initialized; }
    void Save(std::string_view, SaveCallback) override {}

    Event<const std::string&> initialized;

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

// Records the switches it is asked for; every other call answers as a service with no data.
class TestLocalizationService : public CoreService, public ILocalizationService {
public:
    void SetActiveLanguage(std::string_view languageName) override {
        Received().push_back("language=" + std::string(languageName));
    }
    // Only the overload that takes a name records anything. A command that went through this one
    // would leave its entry out of the list and fail the comparison.
    void SetActiveLanguage(const ILanguage*) override {}
    const ILanguage* ActiveLanguage() const override { return nullptr; }
    const ILanguage* GetLanguage(std::string_view) override { return nullptr; }
    std::string GetString(std::string_view key) override { return std::string(key); }
    std::string GetString(std::string_view key, std::string_view) override {
        return std::string(key);
    }
    std::string GetString(std::string_view key, const ILanguage*) override {
        return std::string(key);
    }
    std::string GetStringFormat(std::string_view key, std::span<const std::string>) override {
        return std::string(key);
    }
    bool TryGetString(std::string_view, std::string&) override { return false; }
    bool TryGetString(std::string_view, std::string_view, std::string&) override { return false; }
    bool TryGetString(std::string_view, const ILanguage*, std::string&) override { return false; }
    bool TryGetStringFormat(std::string_view, std::string&, std::span<const std::string>) override {
        return false;
    }
    std::string ApplyBiDi(std::string_view text) override { return std::string(text); }
    std::string ApplyBiDi(std::string_view text, const ILanguage*) override {
        return std::string(text);
    }
    std::vector<std::string> GetAllLanguageNames() const override { return {}; }
    std::vector<const ILanguage*> GetAllLanguages() const override { return {}; }
    std::vector<std::string> GetAllLocales(std::string_view) override { return {}; }
    std::vector<std::string> GetAllLocales() override { return {}; }
    std::vector<std::string> GetAllStrings(const ILanguage*) override { return {}; }
    std::vector<std::string> GetAllStrings() override { return {}; }
    bool ValidateFont(const std::shared_ptr<ui::Font>&, std::string_view) override { return false; }
    bool FontSupportsLanguage(const std::shared_ptr<ui::Font>&, const ILanguage*) override {
        return false;
    }
    std::shared_ptr<ui::Font> ValidateFontForCurrentLanguage(
        const std::shared_ptr<ui::Font>& font) override {
        return font;
    }
    void RegisterILanguageChangeObserver(ILanguageChangeObserver*) override {}
    void UnregisterILanguageChangeObserver(ILanguageChangeObserver*) override {}
    void ForgetILanguageChangeObserver(ILanguageChangeObserver*) override {}
    Event<const ILanguage*>& LanguageChanged() override { return languageChanged_; }

private:
    Event<const ILanguage*> languageChanged_;

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

class CommandsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        // SetUp runs before every test, but the registry is reached through a static call and is
        // not tied to the fixture, so the two types are registered once per process.
        static std::once_flag once;
        std::call_once(once, [] {
            TypeRegistry& registry = ReflectionUtility::Registry();
            // The first template argument is the concrete type and the others are the bases it is
            // registered under. The string is the name that the configuration patch uses to select
            // it.
            registry.Register<TestDataService, CoreService, IDataService>("Test.DataService");
            registry.Register<TestLocalizationService, CoreService, ILocalizationService>(
                "Test.LocalizationService");
        });
        ThreadUtility::SetMainThreadId();
        ConfigTools::ResetConfigCache();
        Core::Reset();
        // Cleared after the reset, so that calls recorded by an earlier test cannot show up in
        // this one.
        Received().clear();
    }
    void TearDown() override {
        // The test without services never bootstraps the core, so there may be nothing to
        // deinitialize.
        if (Core::IsInitialized()) {
            Core::Deinitialize();
        }
        Core::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(CommandsTest, CommandsReachTheInstalledServices) {
    // The type names have to be in the configuration before Bootstrap, which picks the services
    // from it. The last argument is false, so the patch is applied without being stored on disk.
    ASSERT_TRUE(ConfigTools::ApplyPatch(R"({"servicesFacade":{"servicesConfig":{
        "dataServiceType":"Test.DataService",
        "localizationServiceType":"Test.LocalizationService"}}})",
                                        false));
    Core::Bootstrap();
    // Fatal checks, because the commands below only warn when a service is absent and the later
    // list comparison would then fail without showing the cause.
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
    // Capturing starts only now, so the exact comparison below covers the output of the obsolete
    // command alone.
    support::ConsoleCapture console;
    // The obsolete entry point still has to do its work: it logs one notice and the language
    // switch reaches the same service, giving the fourth entry in the list.
    LocaleCommands::SetActiveLanguage({"French"});

    EXPECT_EQ(Received(), (std::vector<std::string>{"playerName=Ada", "sound=true",
                                                    "language=German", "language=French"}));
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{"LocaleCommands is obsolete and will be removed in the "
                                       "future. Use LocalizationCommands instead."});
}

// Core is reset in SetUp and not bootstrapped here, so neither service is installed. The commands
// must return normally, and each warning must name the key or language that was not set.
TEST_F(CommandsTest, WithoutTheServicesCommandsOnlyWarn) {
    support::ConsoleCapture console;
    SetStringPropertyParam name;
    // The value is left at its default because the warning quotes only the key.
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

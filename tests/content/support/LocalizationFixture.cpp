/*
 * Runs the framework on a configuration generated for each test. Start writes the files into a
 * temporary folder, restarts the engine and hands over to Boot, which sets the locale, begins a
 * new console capture and bootstraps the core. StartShipped goes straight to Boot, and Configure
 * then leaves the engine's assets folder alone because no Core folder was written. The
 * configuration cache and the core outlive a fixture, so they are reset before and after a test as
 * well as on each boot.
 */
#include "tests/content/support/LocalizationFixture.h"

#include <fstream>
#include <mutex>

#include "content/ContentRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/device/Device.h"

namespace content::testing {

namespace {

// Replaces a file that is already there. The stream is a temporary, so it is closed, and the text
// flushed, before the function returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

void EnsureRegistered() {
    static std::once_flag once;
    // The flag is set only when the registration returns normally; after an exception the next
    // call tries again.
    std::call_once(once, [] {
        framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
        framework::RegisterFrameworkTypes(registry);
        RegisterContentTypes(registry);
    });
}

// The literal leaves the outermost object open so that the "localization" node can be added as one
// more member; the return line closes it.
std::string TestConfig::ToJson() const {
    std::string json = R"({
"servicesFacade": {"initializeCoreAutomatically": true, "waitForRemoteConfig": false,
  "servicesConfig": {"activityModuleType": "", "stateServiceType": "", "uiModuleType": "",
    "engineHostServiceType": "", "inputServiceType": "", "audioServiceType": "",
    "assetsServiceType": "", "advertsServiceType": "", "dataServiceType": "DATA",
    "pluginsServiceType": "", "dateTimeServiceType": "",
    "loggerConfiguratorServiceType": "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorService",
    "localizationServiceType": "Tessaron.Localization.LocalizationService"}},
"diagnostics": {"throwExceptions": true},
"Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode": {
  "releaseBuildFilterSettings": {"outputType": "Tessaron.FilteredLogger.EngineConsoleOutput",
    "typeFilter": 7, "autogenerateCategories": true},
  "devBuildFilterSettings": {"outputType": "Tessaron.FilteredLogger.EngineConsoleOutput",
    "typeFilter": 7, "autogenerateCategories": true},
  "editorFilterSettings": {"outputType": "Tessaron.FilteredLogger.EngineConsoleOutput",
    "typeFilter": 7, "autogenerateCategories": true}})";
    // Swaps the placeholder for the type name and keeps the quotes around it, so an empty name
    // gives "dataServiceType": "". The search is case-sensitive and so passes over the key itself.
    json.replace(json.find("DATA"), 4, dataServiceType);
    if (withNode) {
        // Values are pasted in without escaping, so names and cultures must contain no quotes or
        // backslashes.
        json += ",\n\"localization\": {\"defaultLanguage\": \"" + defaultLanguage +
                "\", \"forceDefaultLanguage\": " + (forceDefaultLanguage ? "true" : "false") +
                ", \"returnDebugInfoInLocalizedStrings\": " + (debugTexts ? "true" : "false") +
                ", \"languages\": [";
        for (std::size_t i = 0; i < languages.size(); ++i) {
            json += (i ? ", " : "") + std::string("{\"name\": \"") + languages[i].name +
                    "\", \"isSupported\": " + (languages[i].supported ? "true" : "false") +
                    ", \"translatedName\": \"" + languages[i].name + "\", \"cultureInfoName\": \"" +
                    languages[i].cultureInfoName + "\"}";
        }
        json += "], \"languageTranslationsCollection\": {";
        for (std::size_t i = 0; i < translations.size(); ++i) {
            // The second half goes in unquoted and must be a complete JSON object, while the first
            // half becomes its key as it stands.
            json += (i ? ", \"" : "\"") + translations[i].first + "\": " + translations[i].second;
        }
        json += "}";
        // The separating comma is added here, so extra must start with a member and not with a
        // comma.
        if (!extra.empty()) {
            json += ", " + extra;
        }
        json += "}";
    }
    return json + "}\n";
}

void LocalizationFixture::SetUp() {
    EnsureRegistered();
    // Set before the base class starts, because Configure reads assets_; with an empty path it
    // would look for a Core folder in the working directory.
    assets_ = testing_support::MakeTempFolder("airtime-localization-assets");
    EngineFixture::SetUp();
    framework::ThreadUtility::SetMainThreadId();
    framework::ConfigTools::ResetConfigCache();
    framework::Core::Reset();
}

void LocalizationFixture::TearDown() {
    // A test may have shut the core down itself or never started it, so only a running one is
    // deinitialized.
    if (framework::Core::IsInitialized()) {
        framework::Core::Deinitialize();
    }
    framework::Core::Reset();
    framework::ConfigTools::ResetConfigCache();
    console.reset();
    EngineFixture::TearDown();
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, so a leftover
    // folder does not fail the test.
    std::filesystem::remove_all(assets_, ignored);
}

void LocalizationFixture::Configure(engine::EngineOptions& options) {
    if (std::filesystem::exists(assets_ / "Core")) {
        options.assetsDir = assets_;
    }
}

void LocalizationFixture::Start(const TestConfig& config, const std::string& deviceLocale,
                                std::optional<std::string> bidiResource) {
    // The files come before Restart, since Configure picks the folder only once Core exists in it.
    Write(assets_ / "Core" / "config.json", config.ToJson());
    // No value writes no file, whereas an empty string writes an empty one.
    if (bidiResource) {
        Write(assets_ / "Localization" / "nbidi.json", *bidiResource);
    }
    Restart();
    Boot(deviceLocale);
}

void LocalizationFixture::StartShipped(const std::string& deviceLocale) {
    Boot(deviceLocale);
}

void LocalizationFixture::Boot(const std::string& deviceLocale) {
    device::StandIn<device::LinuxLocale>().SetLocale(deviceLocale);
    // The old capture is destroyed first; assigning the new one directly would have both alive at
    // once.
    console.reset();
    console = std::make_unique<support::ConsoleCapture>();
    framework::ConfigTools::ResetConfigCache();
    framework::Core::Reset();
    framework::Core::Bootstrap();
}

LocalizationService& LocalizationFixture::service() {
    // The cast gives null both when no service is installed and when it is of another class, and
    // either way the test gets an exception instead of a null reference.
    auto* found = dynamic_cast<LocalizationService*>(framework::Core::Localization());
    if (found == nullptr) {
        throw std::runtime_error("the localization service is not installed");
    }
    return *found;
}

std::vector<std::string> LocalizationFixture::Lines(engine::ConsoleLevel level) const {
    std::vector<std::string> lines;
    for (const auto& line : console->lines()) {
        // The host names every service this small configuration leaves out; not ours to test.
        if (line.level == level && line.text.rfind("The reflected type ", 0) != 0) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

}  // namespace content::testing

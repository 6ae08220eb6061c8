#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocalizationService.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace content::testing {

// A "localization" node with the given languages (name, supported) and translations, in a
// configuration that installs only the logger and the localization service.
struct TestConfig {
    struct LanguageEntry {
        LanguageEntry(std::string languageName, bool isSupported = true, std::string culture = {})
            : name(std::move(languageName)),
              supported(isSupported),
              cultureInfoName(std::move(culture)) {}
        std::string name;
        bool supported = true;
        std::string cultureInfoName;
    };
    std::vector<LanguageEntry> languages;
    // language name -> JSON object text of its key/value pairs
    std::vector<std::pair<std::string, std::string>> translations;
    std::string defaultLanguage = "English";
    bool forceDefaultLanguage = false;
    bool debugTexts = false;
    // Extra members of the node, as JSON text ("\"fontsConfiguration\": [...]").
    std::string extra;
    // Whether the "localization" node is there at all.
    bool withNode = true;
    // The data service to install, by type name; none when empty.
    std::string dataServiceType;

    std::string ToJson() const;
};

// An engine whose assets folder holds the given configuration (and, when set, the bidi
// resource), with the framework started on it. The shipped assets serve when no configuration
// is given.
class LocalizationFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Configure(engine::EngineOptions& options) override;

    // Writes the assets, sets the device's locale and starts the framework; the console is
    // captured from before the start.
    void Start(const TestConfig& config, const std::string& deviceLocale = "en_US.UTF-8",
               std::optional<std::string> bidiResource = std::nullopt);
    // Starts on the shipped assets.
    void StartShipped(const std::string& deviceLocale = "en_US.UTF-8");

    LocalizationService& service();
    // Captured lines of one level, without the host's notes on services left out.
    std::vector<std::string> Lines(engine::ConsoleLevel level) const;

    std::unique_ptr<support::ConsoleCapture> console;

private:
    void Boot(const std::string& deviceLocale);

    std::filesystem::path assets_;
};

// Registers the framework's and the localization types once per process.
void EnsureRegistered();

}  // namespace content::testing

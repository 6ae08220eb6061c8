/*
 * Drives the localization service from start to stop through the real framework core, with a small
 * configuration and a chosen device locale for each test. It covers how the first language is
 * picked, how keys are looked up and formatted, how a switch reaches observers and how the choice
 * is stored. Most checks compare console lines word for word, so the wording and order of log
 * messages are part of what is fixed here. Tests that start the core several times stop it at the
 * end of each round, and the in-memory data store is static so that its values outlive the
 * service.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreService.h"
#include "framework/core/IDataService.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/reflection/ReflectionUtility.h"
#include "tests/content/support/LocalizationFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

// The entries are chosen for their edge cases: "start" and "Start" differ in case alone, German
// lacks "score", and Thai is configured but marked as unsupported, with no translations.
TestConfig ThreeLanguages() {
    TestConfig config;
    config.languages = {{"English"}, {"German"}, {"Thai", false}};
    config.translations = {
        {"english", R"({"start": "START", "score": "{0} of {1}", "braces": "{{{0}}}",
                        "Start": "Capital"})"},
        {"german", R"({"start": "LOS"})"},
    };
    return config;
}

// Compares whole lines, so a longer message that merely includes the text does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class LocalizationServiceTest : public LocalizationFixture {};

TEST_F(LocalizationServiceTest, StartLanguageFollowsDeviceThenDefaultThenEnglishThenFirst) {
    // The device locale and the expected language belong together; fallback tells whether the log
    // must have a line about falling back.
    struct Case {
        const char* what;
        std::vector<TestConfig::LanguageEntry> languages;
        const char* defaultLanguage;
        bool forceDefault;
        const char* device;
        const char* expected;
        bool fallback;
    };
    // The rows go down the order of choice. For instance, sw_KE resolves to Swahili, which is not
    // configured, so the default English is taken. When the default Esperanto is missing too,
    // BritishEnglish wins over German although German comes first in the list, and German is taken
    // only when no English variant exists.
    const Case cases[] = {
        {"configured device language",
         {{"English"}, {"German"}},
         "English",
         false,
         "de_DE.UTF-8",
         "German",
         false},
        {"device language not configured",
         {{"English"}, {"German"}},
         "English",
         false,
         "sw_KE.UTF-8",
         "English",
         true},
        {"unsupported device language",
         {{"English"}, {"Thai", false}},
         "English",
         false,
         "th_TH.UTF-8",
         "English",
         true},
        {"forced default",
         {{"English"}, {"French"}, {"German"}},
         "French",
         true,
         "de_DE",
         "French",
         false},
        {"default missing, an English one",
         {{"German"}, {"BritishEnglish"}},
         "Esperanto",
         false,
         "sw_KE",
         "BritishEnglish",
         true},
        {"nothing English, the first",
         {{"German"}, {"French"}},
         "Esperanto",
         false,
         "sw_KE",
         "German",
         true},
    };
    for (const Case& c : cases) {
        // Adds the row's description to a failure message, since the rows share the same
        // assertions.
        SCOPED_TRACE(c.what);
        TestConfig config;
        config.languages = c.languages;
        config.defaultLanguage = c.defaultLanguage;
        config.forceDefaultLanguage = c.forceDefault;
        Start(config, c.device);
        ASSERT_TRUE(framework::Core::IsInitialized());
        // Must be fatal, because the next line reads through the pointer.
        ASSERT_NE(service().ActiveLanguage(), nullptr);
        EXPECT_EQ(service().ActiveLanguage()->Name(), c.expected);
        const auto infos = Lines(ConsoleLevel::Info);
        EXPECT_TRUE(Contains(infos, "Starting localization with language identifier '" +
                                        std::string(c.expected) + "'."));
        // Comparing with the flag also checks the opposite case: a language found at once must not
        // log a fallback.
        EXPECT_EQ(Contains(infos, "Language identifier after fallback: '" +
                                      std::string(c.expected) + "'."),
                  c.fallback);
        // Ends this round so that the next row starts the core afresh with its own configuration
        // and locale.
        framework::Core::Deinitialize();
    }
}

TEST_F(LocalizationServiceTest, AnUnconfiguredDeviceLanguageIsLoggedAndEndsInEnglish) {
    Start(ThreeLanguages(), "sw_KE.UTF-8");
    const auto infos = Lines(ConsoleLevel::Info);
    const std::vector<std::string> expected{
        "Resolved initial language identifier: 'Swahili'.",
        "Language identifier after save: 'Swahili'.",
        "Language identifier after fallback: 'English'.",
        "Starting localization with language identifier 'English'."};
    std::vector<std::string> mine;
    // Leaving out the first letter lets the filter match both "Language identifier" and "language
    // identifier", and the copy keeps the logged order. The error about Swahili is checked apart
    // from these lines.
    std::copy_if(infos.begin(), infos.end(), std::back_inserter(mine), [](const std::string& line) {
        return line.find("anguage identifier") != line.npos;
    });
    EXPECT_EQ(mine, expected);
    EXPECT_TRUE(Contains(Lines(ConsoleLevel::Error),
                         "There's no language with identifier: 'Swahili' in the Localization "
                         "Config Node."));
}

TEST_F(LocalizationServiceTest, WithoutLanguagesThereIsNoActiveLanguageAndKeysComeBack) {
    TestConfig config;
    // The core must still initialize when the localization node is absent; the service then simply
    // has no language to look in.
    config.withNode = false;
    Start(config);
    ASSERT_TRUE(framework::Core::IsInitialized());
    EXPECT_EQ(service().ActiveLanguage(), nullptr);
    console->clear();
    // The key itself serves as the text, so a screen shows something even when no translation can
    // be found.
    EXPECT_EQ(service().GetString("start"), "start");
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              std::vector<std::string>{"Language passed to 'TryGetString' is null."});
    EXPECT_TRUE(service().GetAllStrings().empty());
}

TEST_F(LocalizationServiceTest, LookupsReadTheTreeOfTheRightLanguage) {
    // The German device locale makes German active, so lookups without a language argument read
    // German and the others name their language.
    Start(ThreeLanguages(), "de_DE.UTF-8");
    console->clear();
    std::string value;
    EXPECT_TRUE(service().TryGetString("start", value));
    EXPECT_EQ(value, "LOS");
    EXPECT_EQ(service().GetString("start", "ENGLISH"), "START") << "names ignore case";
    EXPECT_EQ(service().GetString("Start", "english"), "Capital") << "keys keep case";
    EXPECT_EQ(service().GetString("start", service().GetLanguage("German")), "LOS");
    EXPECT_TRUE(console->texts().empty());

    EXPECT_EQ(service().GetString(""), "") << "an empty key says nothing";
    EXPECT_TRUE(console->texts().empty());

    // A failed lookup still writes to the output: value held "LOS" before and now holds the key.
    EXPECT_FALSE(service().TryGetString("score", value)) << "German lacks it";
    EXPECT_EQ(value, "score");
    // This lookup adds the second of the two warnings expected below; the first came from
    // TryGetString.
    service().GetString("score");
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              (std::vector<std::string>(2,
                                        "Key 'score' not found in localization data for "
                                        "'German'")))
        << "one warning per lookup";

    // A patch's translation is there at the next lookup.
    ASSERT_TRUE(framework::ConfigTools::ApplyPatch(
        R"({"localization": {"languageTranslationsCollection": {"german": {"score": "{0} von {1}"}}}})",
        false));
    // The same key failed earlier in this test, so the result also shows that a miss is not
    // remembered. The values 3 and 5 fill "{0} von {1}".
    EXPECT_EQ(service().GetStringFormat("score", std::vector<std::string>{"3", "5"}), "3 von 5");
}

TEST_F(LocalizationServiceTest, DebugTextsSayWhatFailed) {
    TestConfig config = ThreeLanguages();
    // With this switch on, a failed lookup returns its reason instead of the bare key.
    config.debugTexts = true;
    Start(config);
    EXPECT_EQ(service().GetString(""), "key is empty");
    EXPECT_EQ(service().GetString("nope"), "key not found in lang English / nope");
    // The cast selects the overload that takes a language object; a bare nullptr would not say
    // which one is meant.
    EXPECT_EQ(service().GetString("start", static_cast<const framework::ILanguage*>(nullptr)),
              "language is null / start");
}

TEST_F(LocalizationServiceTest, FormattingUsesTheFrameworkFormatter) {
    Start(ThreeLanguages());
    std::string value;
    EXPECT_TRUE(service().TryGetStringFormat("score", value, std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(value, "3 of 5");
    // In "{{{0}}}" the outer doubled braces each become one literal brace and the inner {0}
    // becomes x, which gives "{x}".
    EXPECT_EQ(service().GetStringFormat("braces", std::vector<std::string>{"x"}), "{x}");
    // The text needs two values and gets one, so {1} has nothing to stand for and the formatter's
    // exception reaches the caller.
    EXPECT_THROW(service().GetStringFormat("score", std::vector<std::string>{"3"}),
                 framework::FormatException);
    // Without a translation nothing is formatted: the call returns false and the output holds the
    // key.
    EXPECT_FALSE(service().TryGetStringFormat("nope", value, std::vector<std::string>{"1"}));
    EXPECT_EQ(value, "nope");
}

TEST_F(LocalizationServiceTest, UnknownAndUnsupportedNamesAreLoggedAndChangeNothing) {
    Start(ThreeLanguages());
    const framework::ILanguage* english = service().ActiveLanguage();
    console->clear();
    service().SetActiveLanguage("Klingon");
    service().SetActiveLanguage("Thai");
    // Compares pointers, so the active language must still be the same object and not just one of
    // equal name.
    EXPECT_EQ(service().ActiveLanguage(), english);
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              std::vector<std::string>{"Language `Thai` is in config, but is unsupported."});
    const auto errors = Lines(ConsoleLevel::Error);
    // Fatal because the three elements are indexed below. Two refused switches log three errors;
    // the first is about Klingon and the last two are identical.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "There's no language with identifier: 'Klingon' in the Localization Config Node.");
    EXPECT_EQ(errors[1], errors[2]);
    // Thai is left out, so the list holds the supported languages and not everything in the
    // configuration.
    EXPECT_EQ(service().GetAllLanguageNames(), (std::vector<std::string>{"English", "German"}));
}

// Counts calls; optionally unregisters another observer from inside its callback.
class CountingObserver : public framework::ILanguageChangeObserver {
public:
    void OnRegisteredToLanguageChanges() override { ++registered; }
    void OnUnregisteredFromLanguageChanges() override { ++unregistered; }
    void OnLanguageChanged(const framework::ILanguage* language) override {
        names.push_back(language->Name());
        // The removal happens while the service is in the middle of notifying, which is the case
        // under test. It repeats at each change until victim is set back to null.
        if (victim != nullptr) {
            framework::Core::Localization()->UnregisterILanguageChangeObserver(victim);
        }
    }
    // Left empty so that names records changes from the language overload alone.
    void OnLanguageChanged(std::string_view) override {}

    int registered = 0;
    int unregistered = 0;
    std::vector<std::string> names;
    // Not owned; null means that the callback just records the name.
    framework::ILanguageChangeObserver* victim = nullptr;
};

TEST_F(LocalizationServiceTest, ObserversHearEachChangeOnceAndMayUnregisterOthers) {
    Start(ThreeLanguages());
    CountingObserver first;
    CountingObserver second;
    service().RegisterILanguageChangeObserver(&first);
    service().RegisterILanguageChangeObserver(&second);
    // A duplicate registration must have no effect: registered stays at 1, and the switch below
    // reaches this observer once.
    service().RegisterILanguageChangeObserver(&first);
    EXPECT_EQ(first.registered, 1);

    std::vector<std::string> events;
    service().LanguageChanged().Subscribe(
        [&events](const framework::ILanguage* language) { events.push_back(language->Name()); });
    service().SetActiveLanguage("German");
    // Names ignore case, so this asks for the language that is already active and must notify
    // nobody.
    service().SetActiveLanguage("german");
    EXPECT_EQ(first.names, std::vector<std::string>{"German"});
    EXPECT_EQ(second.names, std::vector<std::string>{"German"});
    EXPECT_EQ(events, std::vector<std::string>{"German"});

    // The first observer was registered earlier and is called earlier, so it removes the second
    // one before the second hears about English.
    first.victim = &second;
    service().SetActiveLanguage("English");
    EXPECT_EQ(second.names, std::vector<std::string>{"German"}) << "unregistered before its turn";
    EXPECT_EQ(second.unregistered, 1);

    {
        // Goes out of scope while still registered, so the later switch to German must run without
        // reaching it.
        CountingObserver destroyed;
        service().RegisterILanguageChangeObserver(&destroyed);
    }
    first.victim = nullptr;
    service().SetActiveLanguage("German");
    EXPECT_EQ(first.names, (std::vector<std::string>{"German", "English", "German"}));

    // Stops the service while the observers are still alive, so their counters can be read
    // afterwards.
    framework::Core::Deinitialize();
    EXPECT_EQ(first.unregistered, 1) << "stopping the service lets every observer go";
}

// An observer that only counts, safe to call from the switching thread while others register.
class QuietObserver : public framework::ILanguageChangeObserver {
public:
    void OnRegisteredToLanguageChanges() override {}
    void OnUnregisteredFromLanguageChanges() override {}
    void OnLanguageChanged(const framework::ILanguage*) override { ++calls; }
    void OnLanguageChanged(std::string_view) override {}
    std::atomic<int> calls{0};
};

TEST_F(LocalizationServiceTest, ObserversMayComeAndGoFromOtherThreadsDuringSwitches) {
    Start(ThreeLanguages());
    QuietObserver steady;
    // Registered before any thread starts, so it is present for every switch counted below.
    service().RegisterILanguageChangeObserver(&steady);
    std::vector<std::thread> threads;
    std::vector<std::unique_ptr<QuietObserver>> others(4);
    for (auto& other : others) {
        other = std::make_unique<QuietObserver>();
    }
    for (auto& other : others) {
        // Each thread registers and unregisters its own observer 200 times, so the threads contend
        // for the service's list and not for one observer. The raw pointer stays valid because
        // others owns the objects until after the join.
        threads.emplace_back([this, observer = other.get()] {
            for (int i = 0; i < 200; ++i) {
                service().RegisterILanguageChangeObserver(observer);
                service().UnregisterILanguageChangeObserver(observer);
            }
        });
    }
    // English is active at the start, so beginning with German makes all 100 calls real changes.
    // Beginning with English would make the first call a repeat, and the count would be 99.
    for (int i = 0; i < 100; ++i) {
        service().SetActiveLanguage(i % 2 == 0 ? "German" : "English");
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(steady.calls, 100);
}

// Keeps text values in memory, as a device store would between starts.
class MemoryDataService : public framework::CoreService, public framework::IDataService {
public:
    static inline std::map<std::string, std::shared_ptr<framework::SmartProperty<std::string>>>
        stored;

    // The two setters do nothing, because values are changed through the shared property that
    // GetStringProperty hands out.
    void SetStringProperty(const std::string&, const std::string&) override {}
    void SetBoolProperty(const std::string&, bool) override {}
    std::string DefaultLocalContainerKey() const override { return "local"; }
    std::shared_ptr<framework::SmartProperty<std::string>> GetStringProperty(
        std::string_view container, std::string_view key, std::string_view defaultValue) override {
        // The first request creates the slot with the default; later requests get the same
        // property, and their default is ignored. Container "local" and key "localeLang" give the
        // slot "local/localeLang".
        auto& slot = stored[std::string(container) + "/" + std::string(key)];
        if (!slot) {
            slot =
                std::make_shared<framework::SmartProperty<std::string>>(std::string(defaultValue));
        }
        return slot;
    }
    // The localization service reads and writes text values only.
    std::shared_ptr<framework::ISmartPropertyOf<int>> GetIntProperty(std::string_view,
                                                                     std::string_view,
                                                                     int) override {
        return nullptr;
    }
    // Reports the container as ready from the outset, so nobody has to wait for the event, which
    // this class does not raise.
    bool IsContainerInitialized(std::string_view) const override { return true; }
    framework::Event<const std::string&>& ContainerInitializationSucceeded() override {
        return initialized;
    }
    void Save(std::string_view container, SaveCallback callback) override {
        // Reports success at once, before Save returns; the map already holds the values, so there
        // is nothing to write.
        callback(std::string(container), true);
    }

    framework::Event<const std::string&> initialized;

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

TEST_F(LocalizationServiceTest, AStoredLanguageWinsAndAStaleOneIsReplaced) {
    // The registry is reached through a static call, so the type is registered once per process
    // even if the test is repeated in one run.
    static std::once_flag once;
    std::call_once(once, [] {
        framework::ReflectionUtility::Registry()
            .Register<MemoryDataService, framework::CoreService, framework::IDataService>(
                "Test.MemoryDataService");
    });
    TestConfig config = ThreeLanguages();
    config.dataServiceType = "Test.MemoryDataService";
    struct Case {
        const char* stored;
        const char* active;
    };
    // English is configured and beats the German device. Latin is not configured, so it is
    // dropped, and the result is English rather than the language of the device.
    for (const Case& c : {Case{"English", "English"}, Case{"Latin", "English"}}) {
        // The map is static and still holds German from the previous round.
        MemoryDataService::stored.clear();
        // Has to be in place before Start, because the stored language is read while the service
        // starts.
        MemoryDataService::stored["local/localeLang"] =
            std::make_shared<framework::SmartProperty<std::string>>(c.stored);
        Start(config, "de_DE.UTF-8");
        ASSERT_NE(service().ActiveLanguage(), nullptr);
        EXPECT_EQ(service().ActiveLanguage()->Name(), c.active) << c.stored;
        service().SetActiveLanguage("German");
        EXPECT_EQ(MemoryDataService::stored["local/localeLang"]->Value(), "German")
            << "a switch is kept through the data service";
        framework::Core::Deinitialize();
    }
}

TEST_F(LocalizationServiceTest, CulturesComeFromTheLanguageThenTheTableThenTheDevice) {
    TestConfig config;
    // One language for each source: English brings its own culture, German relies on the table,
    // Elvish is in neither and takes tr-TR from the device, and Dutch names a culture that does
    // not exist.
    config.languages = {
        {"English", true, "en-GB"}, {"German"}, {"Elvish"}, {"Dutch", true, "xx-YY"}};
    Start(config, "tr_TR.UTF-8");
    // Reads through the result without a null check, so it may be called only with configured
    // names.
    auto culture = [this](const char* name) { return service().GetLanguage(name)->CultureInfo(); };
    EXPECT_EQ(culture("English"), "en-GB");
    EXPECT_EQ(culture("German"), "de-DE") << "the table before the Turkish device";
    EXPECT_EQ(culture("Elvish"), "tr-TR");
    EXPECT_EQ(culture("Dutch"), "") << "unknown cultures are the invariant culture";
}

}  // namespace
}  // namespace content::testing

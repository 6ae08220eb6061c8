/*
 * Checks the static device facades (`Locale`, `Links`, `SystemInfo`, `Apps` and others) against
 * the Linux classes that answer for them. `StandIn<T>()` reaches the Linux object behind a facade
 * in the current engine: a test scripts an answer there and reads it through the facade, or calls
 * the facade and reads what the object recorded. These objects live as long as the engine, so a
 * restart drops what was scripted. Two tests build their own `LinuxLocale` or `LinuxLinks` to
 * control the environment or the window setting.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace device {
namespace {

class DeviceTest : public testing_support::EngineFixture {};

// Pins how a POSIX name is taken apart. The encoding after the dot is dropped, and the culture
// joins language and region with a hyphen, or is the language alone when there is no region, as
// for "fr". "C", "POSIX" and an empty name fall back to English. An unlisted language gives
// "Unknown" but keeps its codes, so "xx_YY" still yields "xx-YY". Chinese is split by script: TW
// means traditional, and the "@hant" modifier makes SG traditional too.
TEST_F(DeviceTest, LocaleComesFromAPosixLocaleName) {
    struct Case {
        const char* posix;
        const char* language;
        const char* region;
        const char* culture;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "German", "DE", "de-DE"},
        {"ar_SA", "Arabic", "SA", "ar-SA"},
        {"en_GB.UTF-8@euro", "English", "GB", "en-GB"},
        {"fr", "French", "", "fr"},
        {"C", "English", "", "en"},
        {"POSIX", "English", "", "en"},
        {"", "English", "", "en"},
        {"xx_YY", "Unknown", "YY", "xx-YY"},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN", "zh-CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW", "zh-TW"},
        {"zh_SG@hant", "ChineseTraditional", "SG", "zh-SG"},
        {"nb_NO.UTF-8", "Norwegian", "NO", "nb-NO"},
        {"pt_BR", "Portuguese", "BR", "pt-BR"},
        {"hi_IN", "Hindi", "IN", "hi-IN"},
    };
    for (const Case& c : cases) {
        StandIn<LinuxLocale>().SetLocale(c.posix);
        EXPECT_EQ(Locale::systemLanguage(), c.language) << c.posix;
        EXPECT_EQ(Locale::region(), c.region) << c.posix;
        EXPECT_EQ(Locale::cultureName(), c.culture) << c.posix;
    }
}

// Language and culture follow different variables. `LC_ALL` wins for both; below it `LC_MESSAGES`
// decides the language but not the culture. In the second case the language is therefore French
// while the culture stays "de-DE" from `LANG`.
TEST_F(DeviceTest, TheLanguageFollowsLcMessagesAndCanBeSetOutright) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        const char* culture;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "German", "de-DE"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "French", "de-DE"},
        {"it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "Italian", "it-IT"},
    };
    // The environment belongs to the whole process, so the previous values are kept for later
    // tests. They are copied into strings because the pointer from `getenv` may not survive a
    // later `setenv`.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // An empty value stands for an unset variable, both in the case table and when restoring.
    auto set = [](const char* name, const char* value) {
        if (*value == '\0') {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        LinuxLocale locale;
        EXPECT_EQ(locale.language(), c.language) << c.messages;
        EXPECT_EQ(locale.cultureName(), c.culture) << c.messages;
        // A language set by hand takes precedence over the environment, even for a name that none
        // of the variables mention.
        locale.SetLanguage("Thai");
        EXPECT_EQ(locale.language(), "Thai");
    }
    // The checks above are `EXPECT`s, which do not leave the function, so the variables are put
    // back even after a failed case.
    for (const auto& [name, value] : saved) {
        set(name, value ? value->c_str() : "");
    }
}

TEST_F(DeviceTest, LinksAreRecordedAndNothingIsLaunchedInBatchMode) {
    support::ConsoleCapture console;
    Links::OpenURL("https://example.com/privacy");
    Links::OpenStorePage("com.example.game");
    Links::OpenWifiSettings();
    const LinuxLinks& links = StandIn<LinuxLinks>();
    // `openedUrls` keeps the link as the game asked for it, with the store page in its market
    // form. The console shows the translated web address instead, and opening the Wi-Fi settings
    // is counted without a console line.
    EXPECT_EQ(links.openedUrls, (std::vector<std::string>{"https://example.com/privacy",
                                                          "market://details?id=com.example.game"}));
    EXPECT_TRUE(links.launchedUrls.empty());
    EXPECT_EQ(links.wifiSettingsOpened, 1);
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{
                  "open link: https://example.com/privacy",
                  "open link: https://play.google.com/store/apps/details?id=com.example.game"}))
        << "what a window would open";
}

// `DesktopLink` returns the address to open, or nothing for a link the desktop does not take. Web
// links pass unchanged, with the scheme matched regardless of case. A market link is translated
// only if it is a details page with an id, and further parameters such as the referrer are carried
// over.
TEST_F(DeviceTest, TheDesktopOpensWebLinksAndStorePagesOnly) {
    struct Case {
        const char* link;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"https://example.com/a?b=c", "https://example.com/a?b=c"},
        {"HTTP://example.com", "HTTP://example.com"},
        {"market://details?id=com.example.game",
         "https://play.google.com/store/apps/details?id=com.example.game"},
        {"market://details?id=com.example.game&referrer=promo",
         "https://play.google.com/store/apps/details?id=com.example.game&referrer=promo"},
        {"market://details?id=", std::nullopt},
        {"market://search?q=cars", std::nullopt},
        {"fb://page/airtimegame", std::nullopt},
        {"twitter://user?user_id=1", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinuxLinks::DesktopLink(c.link), c.opened) << c.link;
    }
}

TEST_F(DeviceTest, WithAWindowOtherSchemesAreRefusedWithAWarning) {
    // Both links below are ones `DesktopLink` turns down, so the test starts no program even
    // though this object is set up as having a window.
    LinuxLinks links(true);
    support::ConsoleCapture console;
    links.OpenURL("fb://page/airtimegame");
    links.OpenURL("file:///etc/passwd");
    // The request is recorded before or despite the refusal; `launchedUrls` is the list that tells
    // whether something was started.
    EXPECT_EQ(links.openedUrls.size(), 2u);
    EXPECT_TRUE(links.launchedUrls.empty());
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, engine::ConsoleLevel::Warning);
        EXPECT_NE(line.text.find("refused"), std::string::npos) << line.text;
    }
}

TEST_F(DeviceTest, ScriptedAnswersReachTheFacades) {
    StandIn<LinuxSystemInfo>().scriptedOperatingSystem = "Android OS 9 / API-28 (PKQ1)";
    StandIn<LinuxSystemInfo>().scriptedMemorySize = 4096;
    StandIn<LinuxNetwork>().scripted = NetworkReachability::NotReachable;
    StandIn<LinuxApps>().installed.insert("com.social.app");
    StandIn<LinuxHaptics>().supported = false;
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 9 / API-28 (PKQ1)");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(Apps::IsAppInstalled("com.social.app"));
    EXPECT_FALSE(Apps::IsAppInstalled("com.other.app"));
    EXPECT_FALSE(Haptics::IsSupported());

    // The pulse is recorded although haptics were just scripted as unsupported: the facade passes
    // the request on without consulting `IsSupported`.
    Haptics::Impact(ImpactStrength::Heavy);
    ASSERT_EQ(StandIn<LinuxHaptics>().pulses.size(), 1u);
    EXPECT_EQ(StandIn<LinuxHaptics>().pulses[0].strength, ImpactStrength::Heavy);

    Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // One call has to arrive in two places, the engine's own setting and the device's screen, and
    // reach the screen exactly once.
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(StandIn<LinuxScreen>().sleepTimeouts,
              std::vector<int>{engine::SleepTimeout::NeverSleep});
}

// Nothing is scripted here, so the facades have to fall back to values from the machine running
// the test.
TEST_F(DeviceTest, TheRealMachineIsDescribed) {
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
}

TEST_F(DeviceTest, EveryEngineGetsAFreshDevice) {
    StandIn<LinuxApps>().installed.insert("com.social.app");
    Restart();
    EXPECT_FALSE(Apps::IsAppInstalled("com.social.app"));
}

}  // namespace
}  // namespace device

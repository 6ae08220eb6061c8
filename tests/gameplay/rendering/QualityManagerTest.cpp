/*
 * Checks how the graphics quality is chosen, stored, applied and announced. On a first start it
 * follows from the scripted system description and memory; afterwards the stored "hqEnabled" value
 * wins over the device. The fixture logs two static events, one with the on or off state and one
 * with the level, in the order they arrive. The Android level is parsed from the description once
 * and then kept in a static, so tests script the device before the first read and reset the static
 * around themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/quality/QualityManager.h"
#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/SettingsStore.h"
#include "platform/render/QualitySettings.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using game::QualityManager;

// The button has two children, High and Low, of which the one for the quality in use is shown.
constexpr const char* kQuality = "Canvas/settings/Controls/Quality";

// A system description with the level it should give and whether an error text should come with
// it.
struct LevelCase {
    const char* name;
    const char* description;
    int level;
    bool error;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.name;
}

class AndroidLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Of "API-28 (PKQ1" the three characters "28 " are read, and of "API- 23(MRA58K)" the characters "
// 23", so a blank on either side does no harm.
TEST_P(AndroidLevelTest, TheThreeCharactersAfterTheMarkerGiveTheLevel) {
    const LevelCase& c = GetParam();
    std::string error;
    EXPECT_EQ(QualityManager::ParseAndroidLevel(c.description, error), c.level);
    EXPECT_EQ(!error.empty(), c.error) << error;
}

// The value -999 stands for no level. A description without the marker gives it without an error;
// one that ends fewer than three characters after the marker, or has no number there, gives it
// with one. So "API-29" at the very end fails although its digits are readable.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, AndroidLevelTest,
    ::testing::Values(LevelCase{"android_9",
                                "Android OS 9 / API-28 (PKQ1.180904.001/V10.2.3.0.PDTMIXM)", 28,
                                false},
                      LevelCase{"blanks_around", "Android OS 6.0 / API- 23(MRA58K)", 23, false},
                      LevelCase{"linux_names_none",
                                "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)", -999,
                                false},
                      LevelCase{"ends_one_after", "Android OS 5 / API-2", -999, true},
                      LevelCase{"ends_two_after", "Android OS 10 / API-29", -999, true},
                      LevelCase{"not_a_number", "Android OS ? / API-2x (X)", -999, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The quality switch in the main scene, on a device scripted before the scene starts.
class QualityManagerTest : public run_test::RunFixture {
protected:
    void SetUp() override {
        QualityManager::androidLevelAPI = -1;
        RunFixture::SetUp();
        // Connected before a test opens the main scene, so the announcements made during start-up
        // are logged too.
        events_ = QualityManager::QualityChangeEvent.Connect(
            [this](bool hq) { changes_.push_back(hq ? "hq on" : "hq off"); });
        levels_ = QualityManager::QualityLevelChangeEvent.Connect(
            [this](int level) { changes_.push_back("level " + std::to_string(level)); });
    }
    void TearDown() override {
        RunFixture::TearDown();
        QualityManager::androidLevelAPI = -1;
    }

    // Has to run before the level is first read and before the main scene opens; the level is not
    // read again for a later description.
    static void Device(const char* description, int memory) {
        auto& info = device::StandIn<device::LinuxSystemInfo>();
        info.scriptedOperatingSystem = description;
        info.scriptedMemorySize = memory;
    }
    static QualityManager& Quality() { return *QualityManager::Instance(); }
    void OpenSettings() {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
        RunFor(3);
    }

    std::vector<std::string> changes_;
    engine::Event<bool>::Connection events_;
    engine::Event<int>::Connection levels_;
};

// A device and the quality it should start with, 1 for high and 0 for low.
struct DefaultCase {
    const char* name;
    const char* description;
    int memory;
    int quality;
};

void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << c.name;
}

class DefaultQualityTest : public QualityManagerTest,
                           public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultQualityTest, AFirstStartStoresTheDevicesQuality) {
    const DefaultCase& c = GetParam();
    Device(c.description, c.memory);
    OpenMain();
    // The fallback of -1 tells a value that was not stored from a stored 0.
    EXPECT_EQ(engine::Settings().GetInt("hqEnabled", -1), c.quality);
    EXPECT_EQ(Quality().QualityLevelValue(), c.quality);
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), c.quality);
    EXPECT_TRUE(render::QualitySettings::lastChangeAppliedExpensiveChanges());
    // The on or off event comes before the level event, and both come even when the result is low
    // quality.
    EXPECT_EQ(changes_, (std::vector<std::string>{c.quality == 1 ? "hq on" : "hq off",
                                                  "level " + std::to_string(c.quality)}))
        << "the first setting always applies";
}

// Memory decides between 3072 MB (low) and 4096 MB (high). Android must also be at API 28 or
// above, so level 27 stays low with 6144 MB, while an unreadable level does not hold the device
// back.
INSTANTIATE_TEST_SUITE_P(
    Devices, DefaultQualityTest,
    ::testing::Values(DefaultCase{"linux_4096", "Debian GNU/Linux 12 (bookworm)", 4096, 1},
                      DefaultCase{"linux_3072", "Debian GNU/Linux 12 (bookworm)", 3072, 0},
                      DefaultCase{"android_9_big", "Android OS 9 / API-28 (PKQ1)", 6144, 1},
                      DefaultCase{"android_8_big", "Android OS 8.1 / API-27 (OPM1)", 6144, 0},
                      DefaultCase{"unreadable_big", "Android OS 5 / API-2", 6144, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QualityManagerTest, TheLevelIsReadOnceAndReportedWithTheDescription) {
    support::ConsoleCapture console;
    Device("Android OS 5 / API-2", 4096);
    EXPECT_EQ(QualityManager::AndroidLevelAPI(), -999);
    // A level of -999 passes for Android 9 or above, which is why the unreadable device in the
    // table above gets high quality.
    EXPECT_TRUE(QualityManager::IsAndroid9orAbove());
    Device("Android OS 9 / API-28 (PKQ1)", 4096);
    EXPECT_EQ(QualityManager::AndroidLevelAPI(), -999) << "read once per process";
    const auto lines = console.texts();
    // The parse error and then the summary, from the first read; the later calls add no lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Android OS 5 / API-2"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1],
              "[TORVEL] OperatingSystem: Android OS 5 / API-2\n [TORVEL] Android API: -999");
}

TEST_F(QualityManagerTest,
       TheToggleSwitchesQualityItsObjectsAndTheStoredChoiceAndAnnouncesOnlyChanges) {
    Device("Debian GNU/Linux 12 (bookworm)", 8192);
    OpenMain();
    OpenSettings();
    EXPECT_TRUE(ui.IsActive(kQuality + std::string("/High")));
    EXPECT_FALSE(ui.IsActive(kQuality + std::string("/Low")));
    // Start-up has announced its own quality and played its own clips, so both logs are emptied
    // before the tap.
    changes_.clear();
    audio::Recording().Clear();

    ASSERT_TRUE(ui.Tap(kQuality));
    const auto started = audio::Recording().StartedClips();
    EXPECT_NE(std::find(started.begin(), started.end(), "buttonDown"), started.end());
    EXPECT_EQ(engine::Settings().GetInt("hqEnabled", -1), 0);
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(ui.IsActive(kQuality + std::string("/High")));
    EXPECT_TRUE(ui.IsActive(kQuality + std::string("/Low")));
    EXPECT_EQ(changes_, (std::vector<std::string>{"hq off", "level 0"}));

    changes_.clear();
    // The tap has already switched to low quality, so this call changes nothing and must stay
    // silent.
    Quality().SetHqEnabled(false);
    EXPECT_TRUE(changes_.empty()) << "setting the quality in use announces nothing";

    // The choice outlives a relaunch, whatever the device would choose.
    Restart();
    // The static outlives the restart inside this process, whereas a real relaunch would begin
    // with an unread level. The device's 8192 MB would choose high quality, so the low quality
    // found below can come from nothing but the stored choice.
    QualityManager::androidLevelAPI = -1;
    changes_.clear();
    OpenMain();
    EXPECT_FALSE(Quality().HqEnabled());
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 0);
    // The stored value has not changed, but the first setting after a start is applied and
    // announced all the same.
    EXPECT_EQ(changes_, (std::vector<std::string>{"hq off", "level 0"}));
}

}  // namespace

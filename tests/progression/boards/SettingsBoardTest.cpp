/*
 * Drives the settings board through its own buttons and compares each switch's stored integer, its
 * On and Off markers and what the audio or haptics back end recorded. Both tests relaunch the game
 * after switching off, so the later checks depend on what the settings store kept. The recordings
 * accumulate, which is why they are cleared before a step whose output matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/haptics/Vibration.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/device/Haptics.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

constexpr const char* kSound = "Canvas/settings/Controls/Sound";
constexpr const char* kVibration = "Canvas/settings/Controls/Vibration";

// The settings board as a player reaches it: from the play menu's settings button.
class SettingsBoardTest : public run_test::RunFixture {
protected:
    // Ends with both recordings empty, so sounds or pulses from opening the board cannot satisfy
    // or spoil a later check. A failed ASSERT_TRUE returns from this helper only; the calling test
    // carries on.
    void OpenSettings() {
        OpenMain();
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
        RunFor(3);
        audio::Recording().Clear();
        Pulses().clear();
    }

    // Returns a reference to the back end's own list, so clearing it here resets what later checks
    // see.
    static std::vector<device::LinuxHaptics::Pulse>& Pulses() {
        return device::StandIn<device::LinuxHaptics>().pulses;
    }
    static bool Played(const std::string& clip) {
        const auto started = audio::Recording().StartedClips();
        return std::find(started.begin(), started.end(), clip) != started.end();
    }
};

TEST_F(SettingsBoardTest, TheSoundButtonSwitchesEverySoundOffAndOnAndKeepsTheChoice) {
    OpenSettings();
    ASSERT_TRUE(ui.IsActive(kSound + std::string("/On")));
    ASSERT_TRUE(ui.Tap(kSound));
    EXPECT_TRUE(Played("buttonDown")) << "the click sounds before the switch goes off";
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::Settings().GetInt("sfxEnabled", -1), 0);
    EXPECT_FALSE(ui.IsActive(kSound + std::string("/On")));
    EXPECT_TRUE(ui.IsActive(kSound + std::string("/Off")));

    // Drops the click recorded while sound was still on; left in place, it would fail the
    // emptiness check after Close.
    audio::Recording().Clear();
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
    RunFor(1);
    EXPECT_TRUE(audio::Recording().StartedClips().empty())
        << "neither the click nor the play menu's slide sound plays";

    Restart();
    OpenSettings();
    EXPECT_TRUE(ui.IsActive(kSound + std::string("/Off"))) << "the choice outlives a relaunch";
    ASSERT_TRUE(ui.Tap(kSound));
    EXPECT_EQ(engine::Settings().GetInt("sfxEnabled", -1), 1);
    EXPECT_TRUE(ui.IsActive(kSound + std::string("/On")));
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
    EXPECT_TRUE(Played("buttonDown"));
}

TEST_F(SettingsBoardTest, TheVibrationButtonSwitchesHapticsOffAndOnAndKeepsTheChoice) {
    OpenSettings();
    ASSERT_TRUE(ui.Tap(kVibration));
    EXPECT_EQ(engine::Settings().GetInt("vibrationEnabled", -1), 0);
    EXPECT_FALSE(ui.IsActive(kVibration + std::string("/On")));
    EXPECT_TRUE(ui.IsActive(kVibration + std::string("/Off")));
    // Requests a pulse directly, so the empty list reflects the switch and not a lack of requests.
    // The same call at the end of the test gives exactly one pulse.
    game::Vibration::PlayMediumVibe(true);
    EXPECT_TRUE(Pulses().empty());

    Restart();
    OpenMain();
    Pulses().clear();
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    // Confirms that the run really began; without it, a missing pulse would prove nothing.
    EXPECT_TRUE(game::GameManager::inGameplay);
    EXPECT_TRUE(Pulses().empty()) << "a run starts without its pulse after a relaunch";

    Restart();
    OpenSettings();
    EXPECT_TRUE(ui.IsActive(kVibration + std::string("/Off")));
    ASSERT_TRUE(ui.Tap(kVibration));
    EXPECT_EQ(engine::Settings().GetInt("vibrationEnabled", -1), 1);
    game::Vibration::PlayMediumVibe(true);
    EXPECT_EQ(Pulses().size(), 1u);
}

}  // namespace

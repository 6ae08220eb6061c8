#include "gameplay/haptics/Vibration.h"

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/haptics/VibrationController.h"
#include "platform/device/Device.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/sound/SfxFixture.h"

namespace game {
namespace {

using device::ImpactStrength;

class VibrationTest : public SfxFixture {
protected:
    void SetUp() override {
        SfxFixture::SetUp();
        RunFrames(1);
    }

    // Runs one frame that moves game time forward by exactly `seconds`.
    void Advance(double seconds) {
        // A frame lasts 1/60 s, so the scale is the wanted time times 60: 0.149 s needs 8.94. The
        // scale goes back to 1 so later frames run normally.
        engine::Time::SetTimeScale(static_cast<float>(seconds * 60.0));
        RunFrames(1);
        engine::Time::SetTimeScale(1);
    }

    // Returns a reference to the device's own list, so clearing it really empties the record.
    std::vector<device::LinuxHaptics::Pulse>& Pulses() {
        return device::StandIn<device::LinuxHaptics>().pulses;
    }
};

TEST_F(VibrationTest, OnePulsePer150MsUnlessForced) {
    struct Case {
        double gap;
        bool force;
        std::size_t pulses;
    };
    const Case cases[] = {
        {0.149, false, 1}, {0.151, false, 2}, {0.149, true, 2},
        {0.151, true, 2},  {0.1, false, 1},   {0.2, false, 2},
    };
    for (const Case& c : cases) {
        Pulses().clear();
        // Moves past the window left open by the previous case, so the first pulse of this one is
        // let through.
        Advance(1);
        Vibration::PlayMediumVibe();
        Advance(c.gap);
        Vibration::PlayMediumVibe(c.force);
        EXPECT_EQ(Pulses().size(), c.pulses) << c.gap << (c.force ? " forced" : "");
    }
}

TEST_F(VibrationTest, AForcedPulseStartsANewWindowSharedByAllStrengths) {
    Vibration::PlayLightVibe();
    Advance(0.1);
    // Light goes at 0 and this forced pulse at 0.1 s. At 0.2 s the next calls are 0.2 s after the
    // first but 0.1 s after this one, so they are dropped. At 0.26 s the gap is 0.16 s and Heavy
    // passes.
    Vibration::PlayMediumVibe(true);
    Advance(0.1);
    Vibration::PlayHeavyVibe();
    Vibration::PlayLightVibe();
    EXPECT_EQ(Pulses().size(), 2u);
    Advance(0.06);
    Vibration::PlayHeavyVibe();
    ASSERT_EQ(Pulses().size(), 3u);
    EXPECT_EQ(Pulses()[0].strength, ImpactStrength::Light);
    EXPECT_EQ(Pulses()[1].strength, ImpactStrength::Medium);
    EXPECT_EQ(Pulses()[2].strength, ImpactStrength::Heavy);
}

TEST_F(VibrationTest, WhileTimeStandsStillOnlyOneUnforcedPulsePasses) {
    engine::Time::SetTimeScale(0);
    // Sixty frames go by, but game time does not move, so the window opened by the first pulse
    // never closes.
    for (int i = 0; i < 10; ++i) {
        Vibration::PlayMediumVibe();
        RunFrames(6);
    }
    EXPECT_EQ(Pulses().size(), 1u);
}

TEST_F(VibrationTest, FollowsTheStoredSwitchFromTheFirstCall) {
    engine::Settings().SetInt("vibrationEnabled", 0);
    Vibration::PlayMediumVibe(true);
    Vibration::PlayLightVibe(true);
    EXPECT_TRUE(Pulses().empty());
}

TEST_F(VibrationTest, TheToggleFlipsStoresAndClicks) {
    BuildManager();
    auto* on = engine::GameObject::Create("VibeOn");
    auto* off = engine::GameObject::Create("VibeOff");
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<VibrationController>();
    toggle->vibrationOnObjs = {on};
    toggle->vibrationOffObjs = {off};
    RunFrames(1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    toggle->ChangeVibrationEnabled();
    // The fallback of -1 tells a stored 0 apart from a missing setting.
    EXPECT_EQ(engine::Settings().GetInt("vibrationEnabled", -1), 0);
    EXPECT_FALSE(VibrationController::IsVibrationEnabled());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(Started(), std::vector<std::string>{"buttonDown"});
    Vibration::PlayMediumVibe(true);
    EXPECT_TRUE(Pulses().empty());

    toggle->ChangeVibrationEnabled();
    // No time has passed since the blocked call above, so this unforced pulse also shows that a
    // call made while switched off opens no window.
    Vibration::PlayMediumVibe();
    EXPECT_EQ(Pulses().size(), 1u);
}

}  // namespace
}  // namespace game

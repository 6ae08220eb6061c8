/*
 * Calls the sound manager directly and judges it by the live state of a slot's source and by the
 * recorded start and stop events. The stored switch is written before the manager is built, and
 * the static run flag decides whether volume and pitch changes get through.
 */
#include "gameplay/sound/SfxManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SettingsStore.h"
#include "tests/gameplay/sound/SfxFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SfxManagerTest : public SfxFixture {
protected:
    // Whether the toggle face below the manager is shown (inactive objects included).
    bool Face(const char* name) {
        // One of the two faces is hidden at any time, so the lookup has to find inactive children;
        // the result is used without a null check.
        return SfxManager::Instance()->transform().Find(name)->gameObject().activeSelf();
    }
};

TEST_F(SfxManagerTest, IsFoundOnFirstUseWithOneSourcePerSlot) {
    // A lookup that finds nothing must not be remembered, since the manager built next has to be
    // found.
    EXPECT_EQ(SfxManager::Instance(), nullptr);
    SfxManager* manager = BuildManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().GetComponents<audio::AudioSource>().size(), 26u);
    for (int slot = 0; slot < kClipTypeCount; ++slot) {
        ASSERT_NE(manager->source(static_cast<ClipType>(slot)), nullptr);
        EXPECT_EQ(manager->source(static_cast<ClipType>(slot))->clip->name(), kClipNames[slot]);
    }
    // Slots run from 0 to 25, so 26 is the first value out of range and must give null.
    EXPECT_EQ(manager->source(static_cast<ClipType>(26)), nullptr);
    EXPECT_TRUE(manager->soundEnabled());
}

TEST_F(SfxManagerTest, PlayingASlotAgainRestartsItButALoopRequestLeavesItAlone) {
    SfxManager* manager = BuildManager();
    audio::AudioSource* engineLoop = manager->source(ClipType::engineLoop);

    manager->PlaySoundLoop(ClipType::engineLoop, 0.8f);
    RunFor(0.2);
    // No frame runs between here and the comparison, so an equal time shows that neither loop
    // request restarted the slot.
    const float position = engineLoop->time();
    manager->PlaySound(ClipType::engineLoop, 0.3f, 1.2f, 0, true);
    manager->PlaySoundLoop(ClipType::engineLoop);
    EXPECT_FLOAT_EQ(engineLoop->time(), position);
    // The ignored requests change nothing else either: volume stays 1, not 0.3, and pitch stays
    // 0.8, not 1.2.
    EXPECT_FLOAT_EQ(engineLoop->volume(), 1);
    EXPECT_FLOAT_EQ(engineLoop->pitch(), 0.8f);

    manager->PlaySound(ClipType::engineLoop, 0.3f, 1.2f, 0, false);
    EXPECT_FLOAT_EQ(engineLoop->time(), 0);
    EXPECT_FALSE(engineLoop->loop);
    const auto& events = audio::Recording().events();
    // The three events are the first start, then the stop and start of the replay; the ignored
    // loop requests left none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, audio::AudioEventKind::Stop);
    EXPECT_EQ(events[2].kind, audio::AudioEventKind::Start);
    EXPECT_FLOAT_EQ(events[2].volume, 0.3f);
    EXPECT_FLOAT_EQ(events[2].pitch, 1.2f);

    // The defaults must overwrite the 0.3 and 1.2 that the last call left on the source.
    manager->PlaySound(ClipType::engineLoop);
    EXPECT_FLOAT_EQ(audio::Recording().events().back().volume, 1);
    EXPECT_FLOAT_EQ(audio::Recording().events().back().pitch, 1);
}

TEST_F(SfxManagerTest, DelaysAbove1MsGoToTheSourceAndShorterOnesPlayAtOnce) {
    SfxManager* manager = BuildManager();
    // Exactly 0.001 still counts as no delay, so the clip has started before any frame runs.
    manager->PlaySound(ClipType::flag, 1, 1, 0.001f, false);
    EXPECT_THAT(Started(), ElementsAre("flag"));
    // Taken before the delayed call, because the start is expected 0.25 seconds after this moment,
    // to within a millionth of a second and not just on the nearest frame.
    const double now = audio::AudioSystem::Current().now();
    manager->PlaySound(ClipType::upgrade, 1, 1, 0.25f, false);
    EXPECT_THAT(Started(), ElementsAre("flag"));
    RunFor(0.3);
    EXPECT_THAT(Started(), ElementsAre("flag", "upgrade"));
    EXPECT_NEAR(audio::Recording().events().back().time, now + 0.25, 1e-6);
}

TEST_F(SfxManagerTest, VolumeAndPitchChangeOnlyOnAPlayingSlotDuringARun) {
    SfxManager* manager = BuildManager();
    audio::AudioSource* skid = manager->source(ClipType::skidmarksLoop);
    manager->PlaySoundLoop(ClipType::skidmarksLoop);
    // The slot is playing but no run is on, so both changes are dropped.
    manager->SetSoundVolume(ClipType::skidmarksLoop, 0.4f);
    manager->SetSoundPitch(ClipType::skidmarksLoop, 1.3f);
    EXPECT_FLOAT_EQ(skid->volume(), 1);
    EXPECT_FLOAT_EQ(skid->pitch(), 1);

    GameManager::inGameplay = true;
    manager->SetSoundVolume(ClipType::skidmarksLoop, 0.4f);
    manager->SetSoundPitch(ClipType::skidmarksLoop, 1.3f);
    EXPECT_FLOAT_EQ(skid->volume(), 0.4f);
    EXPECT_FLOAT_EQ(skid->pitch(), 1.3f);

    // Here a run is on but the slot was not started, so the change is dropped too.
    manager->SetSoundVolume(ClipType::boostLoop, 0.1f);
    EXPECT_FLOAT_EQ(manager->source(ClipType::boostLoop)->volume(), 1);
}

TEST_F(SfxManagerTest, StoredSwitchOffSilencesEveryCall) {
    engine::Settings().SetInt("sfxEnabled", 0);
    SfxManager* manager = BuildManager();
    // With a run on, the silence can come from the stored switch alone.
    GameManager::inGameplay = true;
    manager->PlaySound(ClipType::flag);
    manager->PlaySound(ClipType::hit1, 1, 1, 0.5f, false);
    manager->PlaySoundLoop(ClipType::flyLoop);
    // Runs past the half-second delay, so a delayed sound that slipped through would show up.
    RunFor(1);
    EXPECT_THAT(Started(), IsEmpty());
    EXPECT_FALSE(Face("SoundOn"));
    EXPECT_TRUE(Face("SoundOff"));
}

TEST_F(SfxManagerTest, ValuesOtherThanOneCountAsOff) {
    engine::Settings().SetInt("sfxEnabled", 2);
    EXPECT_FALSE(BuildManager()->soundEnabled());
}

TEST_F(SfxManagerTest, SwitchingOffClicksFirstStoresTheChoiceAndCanStillStopALoop) {
    SfxManager* manager = BuildManager();
    manager->PlaySoundLoop(ClipType::boostLoop);
    // The click has to start before the switch takes effect, or the manager would silence its own
    // click.
    manager->SwitchSoundEnabled();
    EXPECT_THAT(Started(), ElementsAre("boostLoop", "buttonDown"));
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Settings().GetInt("sfxEnabled", -1), 0);
    EXPECT_FALSE(manager->soundEnabled());
    EXPECT_FALSE(Face("SoundOn"));
    EXPECT_TRUE(Face("SoundOff"));

    // Sounds already playing keep playing; the loop can still be stopped.
    EXPECT_TRUE(manager->source(ClipType::boostLoop)->isPlaying());
    // Stopping must work while sound is off, unlike playing; otherwise a running loop could not be
    // ended.
    manager->StopSound(ClipType::boostLoop);
    EXPECT_FALSE(manager->source(ClipType::boostLoop)->isPlaying());

    manager->SwitchSoundEnabled();
    EXPECT_EQ(engine::Settings().GetInt("sfxEnabled", -1), 1);
    EXPECT_TRUE(manager->soundEnabled());
    // Switching on makes no click, so the list is the same as before.
    EXPECT_THAT(Started(), ElementsAre("boostLoop", "buttonDown"));
    manager->PlaySound(ClipType::flag);
    EXPECT_THAT(Started(), ElementsAre("boostLoop", "buttonDown", "flag"));
}

TEST_F(SfxManagerTest, IsFoundAgainAfterTheSceneIsRebuilt) {
    SfxManager* first = BuildManager();
    engine::Destroy(&first->gameObject());
    // The destruction needs a frame to finish before the lookup gives null.
    RunFrames(1);
    EXPECT_EQ(SfxManager::Instance(), nullptr);
    SfxManager* second = BuildManager();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(SfxManager::Instance(), second);
}

}  // namespace
}  // namespace game

/*
 * Runs handlers against a real manager and checks how they pick a slot, wait, fade and stop. A
 * handler works on the manager's shared slots, so what one leaves playing affects the next, and
 * its fades depend on the static run flag.
 */
#include "gameplay/sound/SfxPlayHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/sound/SfxFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SfxPlayHandlerTest : public SfxFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the manager is instantiated in the engine it
        // starts.
        SfxFixture::SetUp();
        manager = BuildManager();
        RunFrames(1);
    }

    SfxPlayHandler* MakeHandler(std::vector<ClipType> clips) {
        // Each handler gets an object of its own, so a test can disable or destroy it without
        // touching the manager.
        auto* handler = engine::GameObject::Create("Handler")->AddComponent<SfxPlayHandler>();
        handler->clips = std::move(clips);
        return handler;
    }

    SfxManager* manager = nullptr;
};

TEST_F(SfxPlayHandlerTest, PicksItsOnlySlotOrAnyOfSeveral) {
    SfxPlayHandler* single = MakeHandler({ClipType::hitHorn});
    for (int i = 0; i < 5; ++i) {
        single->InvokePlaySfx();
        EXPECT_EQ(single->playedSfx(), ClipType::hitHorn);
    }
    SfxPlayHandler* several = MakeHandler({ClipType::hit1, ClipType::hit2, ClipType::hit3});
    std::set<ClipType> picked;
    // If the picks are even, the chance that one of three slots is missing after 60 draws is about
    // 3 times (2/3) to the 60th, below one in a billion.
    for (int i = 0; i < 60; ++i) {
        several->InvokePlaySfx();
        picked.insert(several->playedSfx());
    }
    EXPECT_EQ(picked, (std::set<ClipType>{ClipType::hit1, ClipType::hit2, ClipType::hit3}));

    SfxPlayHandler* none = MakeHandler({});
    // Drops the events of the earlier handlers, so anything left would come from the one without
    // clips.
    audio::Recording().Clear();
    none->InvokePlaySfx();
    EXPECT_THAT(audio::Recording().events(), IsEmpty());
}

TEST_F(SfxPlayHandlerTest, AGameTimeDelayStretchesWithTheTimeScale) {
    SfxPlayHandler* handler = MakeHandler({ClipType::flag});
    handler->useTimeForDelay = true;
    handler->delay = 0.5f;
    handler->InvokePlaySfx();
    EXPECT_TRUE(handler->waitForPlay());
    // At half speed 0.9 seconds make 0.45 of game time, short of the 0.5 delay; another 0.15 bring
    // it to 0.525. The scale changes after the call, so the wait has to follow it as it goes.
    engine::Time::SetTimeScale(0.5f);
    RunFor(0.9);
    EXPECT_THAT(Started(), IsEmpty());
    RunFor(0.15);
    EXPECT_THAT(Started(), ElementsAre("flag"));
    EXPECT_FALSE(handler->waitForPlay());
}

TEST_F(SfxPlayHandlerTest, ATimedStopEndsALoopAfterThePlayDuration) {
    SfxPlayHandler* handler = MakeHandler({ClipType::flyLoop});
    handler->loop = true;
    handler->playDuration = 0.5f;
    handler->InvokePlaySfx();
    EXPECT_TRUE(manager->source(ClipType::flyLoop)->isPlaying());
    // The checks at 0.45 and 0.55 seconds enclose the play duration of 0.5.
    RunFor(0.45);
    EXPECT_TRUE(manager->source(ClipType::flyLoop)->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(manager->source(ClipType::flyLoop)->isPlaying());
}

TEST_F(SfxPlayHandlerTest, AFadeInOutsideARunStaysAtItsStartValues) {
    struct Case {
        bool inGameplay;
        float volume;
        float pitch;
    };
    // Outside a run the manager drops volume and pitch changes, so the fade stays at 0.5 for both.
    // During a run it reaches volume 1 and the handler's pitch of 1.2.
    for (const Case c : {Case{false, 0.5f, 0.5f}, Case{true, 1.0f, 1.2f}}) {
        GameManager::inGameplay = c.inGameplay;
        SfxPlayHandler* handler = MakeHandler({ClipType::engineLoop});
        handler->loop = true;
        handler->pitch = 1.2f;
        handler->useStartDuration = true;
        handler->startDuration = 0.5f;
        handler->InvokePlaySfx();
        RunFor(0.6);
        audio::AudioSource* slot = manager->source(ClipType::engineLoop);
        EXPECT_TRUE(slot->isPlaying());
        EXPECT_FLOAT_EQ(slot->volume(), c.volume) << c.inGameplay;
        EXPECT_FLOAT_EQ(slot->pitch(), c.pitch) << c.inGameplay;
        // The slot must be silent before the next case, as a loop request on a playing slot is
        // ignored and would keep the old volume and pitch.
        manager->StopSound(ClipType::engineLoop);
        engine::Destroy(&handler->gameObject());
        RunFrames(1);
    }
}

TEST_F(SfxPlayHandlerTest, AFadeOutEndsInAStopAndDisablingStopsALoop) {
    // The fade needs a run, since volume changes are dropped outside one.
    GameManager::inGameplay = true;
    SfxPlayHandler* handler = MakeHandler({ClipType::boostLoop});
    handler->loop = true;
    handler->InvokePlaySfx();
    // The second argument is the volume to fade to: halfway from 1 to 0.2 is the 0.6 expected
    // after 0.25 seconds.
    handler->StopSfx(0.5f, 0.2f, 0.6f);
    RunFor(0.25);
    audio::AudioSource* slot = manager->source(ClipType::boostLoop);
    EXPECT_TRUE(slot->isPlaying());
    EXPECT_NEAR(slot->volume(), 0.6f, 0.05f);
    RunFor(0.3);
    EXPECT_FALSE(slot->isPlaying());

    handler->InvokePlaySfx();
    // Disabling stops the loop within the call, with no fade and no frame in between.
    handler->gameObject().SetActive(false);
    EXPECT_FALSE(slot->isPlaying());
}

}  // namespace
}  // namespace game

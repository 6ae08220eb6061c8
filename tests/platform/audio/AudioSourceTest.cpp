/*
 * Plays a short clip on an `AudioSource` inside a running test engine and checks it from two
 * sides: the state the source reports, and the `AudioEvent` list held by the recording back end. A
 * test sets up the source, moves time forward with `RunFrames` or `RunFor`, then compares both.
 * Listener pause and volume are static, so they act on the engine's whole output and not on one
 * source. The last test drives the back end directly, without an engine.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace audio {
namespace {

using ::testing::ElementsAre;

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RunFrames(1);
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // flag.wav is 0.4 s long.
        source->clip = AudioClip::Load("flag");
        ASSERT_NE(source->clip, nullptr);
    }

    // Reduces the recording to its event kinds in recorded order, for tests where the sequence
    // matters and names and times do not.
    std::vector<AudioEventKind> Kinds() {
        std::vector<AudioEventKind> kinds;
        for (const auto& event : Recording().events())
            kinds.push_back(event.kind);
        return kinds;
    }

    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumePitchAndTime) {
    source->SetVolume(0.25f);
    source->SetPitch(1.5f);
    // No frame runs between this reading and `Play`, so the event has to carry exactly this time.
    const double now = engine::Time::unscaledTime();
    source->Play();
    ASSERT_EQ(Recording().events().size(), 1u);
    const AudioEvent& event = Recording().events()[0];
    EXPECT_EQ(event.kind, AudioEventKind::Start);
    EXPECT_EQ(event.source, "Speaker");
    EXPECT_EQ(event.clip, "flag");
    EXPECT_DOUBLE_EQ(event.time, now);
    EXPECT_FLOAT_EQ(event.volume, 0.25f);
    EXPECT_FLOAT_EQ(event.pitch, 1.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthOverPitchAndALoopDoesNot) {
    source->Play();
    // The waits straddle the end of the clip: 0.38 s is still inside its 0.4 s, 0.43 s is past it.
    // At pitch 2 it lasts 0.2 s, so 0.22 s is enough further down.
    RunFor(0.38);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.05);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(Kinds(), ElementsAre(AudioEventKind::Start, AudioEventKind::End));

    source->SetPitch(2);
    source->Play();
    RunFor(0.22);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // The pitch is still 2, so three seconds make about 15 passes; the position has to wrap to
    // stay below the clip length.
    RunFor(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), source->clip->length());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndStopIsRecorded) {
    source->Play();
    RunFor(0.1);
    EXPECT_GT(source->time(), 0.05f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The first `Stop` comes from the second `Play`, which cuts off the running playback. A clip
    // that runs out gives `End` instead.
    EXPECT_THAT(Kinds(), ElementsAre(AudioEventKind::Start, AudioEventKind::Stop,
                                     AudioEventKind::Start, AudioEventKind::Stop));
}

TEST_F(AudioSourceTest, DelayedPlayStartsLaterInRealTimeWhateverTheTimeScale) {
    engine::Time::SetTimeScale(0);
    const double requested = engine::Time::unscaledTime();
    source->PlayDelayed(0.5f);
    // A source waiting for its delay already counts as playing, though no `Start` is recorded
    // until the delay is over.
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.45);
    EXPECT_TRUE(Recording().events().empty());
    RunFor(0.1);
    ASSERT_EQ(Recording().events().size(), 1u);
    EXPECT_NEAR(Recording().events()[0].time, requested + 0.5, 1e-6);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsPlaybackAndVolumeIsClamped) {
    source->Play();
    RunFor(0.1);
    AudioListener::SetPause(true);
    const float held = source->time();
    RunFor(1);
    EXPECT_FLOAT_EQ(source->time(), held);
    // A paused listener freezes the position but does not end playback, so `isPlaying` stays true.
    EXPECT_TRUE(source->isPlaying());
    AudioListener::SetPause(false);
    RunFor(0.1);
    EXPECT_GT(source->time(), held);

    AudioListener::SetVolume(2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsIt) {
    source->loop = true;
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject().SetActive(true);
    // Playing again makes `Start` the latest event, so the `Stop` expected at the end can come
    // only from the destruction and not from the earlier deactivation.
    source->Play();
    engine::Destroy(&source->gameObject());
    RunFrames(2);
    EXPECT_EQ(Kinds().back(), AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, NewEngineStartsWithAFreshMixer) {
    AudioListener::SetPause(true);
    source->Play();
    // The restart destroys the old engine's objects, so `source` must not be used after it.
    Restart();
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(Recording().events().empty());
}

TEST(RecordingAudioBackEndTest, KeepsTheLatestEventsOfALongSession) {
    RecordingAudioBackEnd recording;
    const std::size_t extra = 10;
    // Ten events more than fit are submitted, so "clip0" to "clip9" drop out and "clip10" becomes
    // the oldest one kept.
    for (std::size_t i = 0; i < RecordingAudioBackEnd::kCapacity + extra; ++i) {
        recording.Submit({AudioEventKind::Start, "Speaker", "clip" + std::to_string(i)});
    }
    ASSERT_EQ(recording.events().size(), RecordingAudioBackEnd::kCapacity);
    EXPECT_EQ(recording.events().front().clip, "clip" + std::to_string(extra));
    EXPECT_EQ(recording.events().back().clip,
              "clip" + std::to_string(RecordingAudioBackEnd::kCapacity + extra - 1));
}

}  // namespace
}  // namespace audio

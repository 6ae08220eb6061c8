#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {
namespace {

// A small output rate keeps frame counts readable: one frame is a millisecond.
constexpr int kRate = 1000;

std::shared_ptr<const MixerClip> Clip(std::vector<float> samples, int frequency = kRate,
                                      int channels = 1) {
    auto clip = std::make_shared<MixerClip>();
    clip->samples = std::move(samples);
    clip->frequency = frequency;
    clip->channels = channels;
    return clip;
}

std::shared_ptr<const MixerClip> Constant(float value, int frames, int frequency = kRate) {
    return Clip(std::vector<float>(static_cast<std::size_t>(frames), value), frequency);
}

// 0, 1/n, 2/n, ...: a clip whose every frame says where in it the mixer read.
std::shared_ptr<const MixerClip> Ramp(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    }
    return Clip(std::move(samples));
}

// The left channel of `frames` mixed frames (every voice here is mono, so right equals left).
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[static_cast<std::size_t>(i) * 2], out[static_cast<std::size_t>(i) * 2 + 1]);
        left.push_back(out[static_cast<std::size_t>(i) * 2]);
    }
    return left;
}

int Sounding(const std::vector<float>& frames) {
    int count = 0;
    for (float value : frames) {
        count += value != 0 ? 1 : 0;
    }
    return count;
}

TEST(AudioMixerTest, VoicesAddAtTheirVolumesAndTheListenerScalesTheSum) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Constant(0.5f, 100), 0.5f, 1, false, 0);
    mixer.Play(2, Constant(0.5f, 100), 0.25f, 1, false, 0);
    EXPECT_FLOAT_EQ(Mix(mixer, 10)[5], 0.375f);
    mixer.SetListener(0.5f, false);
    EXPECT_FLOAT_EQ(Mix(mixer, 10)[5], 0.1875f);
    // Loud voices together stay within the output's range.
    mixer.SetListener(1, false);
    mixer.Play(3, Constant(0.9f, 100), 1, 1, false, 0);
    EXPECT_FLOAT_EQ(Mix(mixer, 10)[5], 1.0f);
}

TEST(AudioMixerTest, PitchResamplesSoTheClipEndsSoonerOrLater) {
    struct Case {
        int clipFrequency;
        float pitch;
        int heardFrames;
    };
    // A 100-frame clip: twice as fast ends in half the frames; a clip recorded at half the
    // output's rate lasts twice as long; the sign of the pitch does not play it backwards.
    for (const Case c : {Case{kRate, 1, 100}, Case{kRate, 2, 50}, Case{kRate, 0.5f, 200},
                         Case{kRate / 2, 1, 200}, Case{kRate, -2, 50}}) {
        AudioMixer mixer(kRate);
        mixer.Play(1, Constant(0.5f, 100, c.clipFrequency), 1, c.pitch, false, 0);
        EXPECT_EQ(Sounding(Mix(mixer, 400)), c.heardFrames)
            << "clip at " << c.clipFrequency << " Hz, pitch " << c.pitch;
        EXPECT_FALSE(mixer.Has(1)) << "a voice that ended is gone";
    }
    // Between the clip's frames the mixer interpolates: a ramp at pitch 0.5 reads halfway.
    AudioMixer mixer(kRate);
    mixer.Play(1, Ramp(100), 1, 0.5f, false, 0);
    const std::vector<float> slow = Mix(mixer, 4);
    EXPECT_NEAR(slow[1], 0.005f, 1e-6);
    EXPECT_NEAR(slow[3], 0.015f, 1e-6);
}

TEST(AudioMixerTest, LoopingVoiceWrapsAroundUntilStopped) {
    AudioMixer mixer(kRate);
    mixer.Play(7, Ramp(4), 1, 1, true, 0);
    const std::vector<float> frames = Mix(mixer, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(frames[static_cast<std::size_t>(i)], static_cast<float>(i % 4) / 4)
            << "frame " << i;
    }
    EXPECT_TRUE(mixer.Has(7));
    // Loop switched off while playing: the voice ends at the clip's end.
    mixer.Set(7, 1, 1, false);
    EXPECT_EQ(Sounding(Mix(mixer, 8)), 3) << "one more pass of the clip, whose first frame is 0";
    EXPECT_FALSE(mixer.Has(7));

    mixer.Play(8, Constant(0.5f, 10), 1, 1, true, 0);
    Mix(mixer, 25);
    mixer.Stop(8);
    EXPECT_EQ(Sounding(Mix(mixer, 10)), 0);
}

TEST(AudioMixerTest, DelayedStartWaitsItsTimeAcrossBuffers) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Constant(0.5f, 20), 1, 1, false, 0.035f);
    std::vector<float> heard;
    for (int buffer = 0; buffer < 8; ++buffer) {
        const std::vector<float> part = Mix(mixer, 10);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    for (int i = 0; i < 80; ++i) {
        const bool sounding = i >= 35 && i < 55;
        EXPECT_EQ(heard[static_cast<std::size_t>(i)] != 0, sounding) << "frame " << i;
    }
    // Playing a voice again restarts it from the clip's start, with its own delay.
    mixer.Play(2, Ramp(10), 1, 1, false, 0);
    Mix(mixer, 5);
    mixer.Play(2, Ramp(10), 1, 1, false, 0);
    EXPECT_FLOAT_EQ(Mix(mixer, 2)[1], 0.1f);
}

TEST(AudioMixerTest, ListenerPauseSilencesAndHoldsVoicesAndDelaysWhereTheyAre) {
    AudioMixer mixer(kRate);
    mixer.Play(1, Ramp(100), 1, 1, false, 0);
    mixer.Play(2, Constant(0.25f, 100), 1, 1, false, 0.010f);
    Mix(mixer, 5);
    mixer.SetListener(1, true);
    EXPECT_EQ(Sounding(Mix(mixer, 50)), 0);
    EXPECT_TRUE(mixer.Has(1));
    mixer.SetListener(1, false);
    const std::vector<float> after = Mix(mixer, 6);
    // The ramp goes on from frame 5, and the delayed voice still has 5 ms to wait.
    EXPECT_FLOAT_EQ(after[0], 0.05f);
    EXPECT_FLOAT_EQ(after[4], 0.09f);
    EXPECT_FLOAT_EQ(after[5], 0.10f + 0.25f);
}

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A WAV file of one stereo frame: left and right as raw samples of the format.
std::vector<std::uint8_t> StereoWav(int format, int bits, std::uint32_t left, std::uint32_t right) {
    const int bytes = bits / 8;
    std::vector<std::uint8_t> wav;
    auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    Put(wav, static_cast<std::uint32_t>(36 + 2 * bytes), 4);
    tag("WAVE");
    tag("fmt ");
    Put(wav, 16, 4);
    Put(wav, static_cast<std::uint32_t>(format), 2);
    Put(wav, 2, 2);
    Put(wav, 8000, 4);
    Put(wav, static_cast<std::uint32_t>(8000 * 2 * bytes), 4);
    Put(wav, static_cast<std::uint32_t>(2 * bytes), 2);
    Put(wav, static_cast<std::uint32_t>(bits), 2);
    tag("data");
    Put(wav, static_cast<std::uint32_t>(2 * bytes), 4);
    Put(wav, left, bytes);
    Put(wav, right, bytes);
    return wav;
}

TEST(AudioMixerTest, ClipSamplesOfEveryFormatBecomeFloats) {
    struct Case {
        const char* name;
        int format;
        int bits;
        std::uint32_t left;
        std::uint32_t right;
    };
    std::uint32_t half = 0;
    const float halfFloat = 0.5f;
    std::memcpy(&half, &halfFloat, sizeof half);
    const Case cases[] = {{"8-bit", 1, 8, 192, 64},
                          {"16-bit", 1, 16, 0x4000, 0xC000},
                          {"24-bit", 1, 24, 0x400000, 0xC00000},
                          {"32-bit", 1, 32, 0x40000000, 0xC0000000},
                          {"float", 3, 32, half, half | 0x80000000u}};
    for (const Case& c : cases) {
        std::string error;
        const auto wav = StereoWav(c.format, c.bits, c.left, c.right);
        const auto clip = AudioClip::FromWav(c.name, wav, error);
        ASSERT_NE(clip, nullptr) << c.name << ": " << error;
        const auto mixed = MixerClip::From(*clip);
        ASSERT_EQ(mixed->channels, 2) << c.name;
        ASSERT_EQ(mixed->frames(), 1) << c.name;
        EXPECT_FLOAT_EQ(mixed->samples[0], 0.5f) << c.name;
        EXPECT_FLOAT_EQ(mixed->samples[1], -0.5f) << c.name;
    }
}

}  // namespace
}  // namespace audio

// Mixing eight sounding voices into one 10 ms buffer of the window's audio output (480 stereo
// frames at 48 kHz), each voice a looping mono clip at 22.05 kHz like the game's sound slots,
// at its own volume and pitch, so every frame is resampled. Goal: under 0.2 ms a buffer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {

constexpr int kOutput = 48000;
constexpr int kBufferFrames = kOutput / 100;
constexpr int kVoices = 8;

void BM_MixEightVoicesIntoTenMilliseconds(benchmark::State& state) {
    auto clip = std::make_shared<audio::MixerClip>();
    clip->frequency = 22050;
    for (int i = 0; i < clip->frequency; ++i) {
        clip->samples.push_back(0.3f * std::sin(static_cast<float>(i) * 0.05f));
    }
    audio::AudioMixer mixer(kOutput);
    for (int voice = 0; voice < kVoices; ++voice) {
        mixer.Play(static_cast<std::uint64_t>(voice + 1), clip, 0.6f, 0.8f + 0.07f * voice, true,
                   0);
    }
    std::vector<float> buffer(kBufferFrames * 2);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), kBufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    // The time per iteration is the time per buffer.
    state.counters["voices"] = mixer.voices();
}
BENCHMARK(BM_MixEightVoicesIntoTenMilliseconds);

}  // namespace

BENCHMARK_MAIN();

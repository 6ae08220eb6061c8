#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace render {

// A particle emitter simulated in game time: while it plays and its emission is on it spawns
// `rateOverTime` particles per second; each particle lives `startLifetime` seconds. A system
// that does not loop emits for `duration` and stops playing once its last particle is gone.
// Positions are the renderer's business; the model keeps counts, ages and a seed per particle
// from which the renderer spreads them (speed and size say how far and how large).
class ParticleSystem final : public engine::Behaviour {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    engine::Color startColor = engine::Color::white();
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    float startSpeed = 5;   // m/s, away from the emitter along a cone around its forward axis
    float startSize = 1;    // m across
    float spreadAngle = 25; // degrees off the emitter's forward axis
    float gravityModifier = 0;

    // The with-children forms act on every particle system below this object too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles fade out on their own unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Spawns `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds each live particle has lived, and a number fixed at its birth, in birth order.
    const std::vector<float>& particleAges() const { return ages_; }
    const std::vector<std::uint32_t>& particleSeeds() const { return seeds_; }
    // Seconds since Play.
    float time() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);
    void Simulate(float seconds);

    std::vector<float> ages_;
    std::vector<std::uint32_t> seeds_;
    std::uint32_t born_ = 0;
    float time_ = 0;
    float spawnCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace render

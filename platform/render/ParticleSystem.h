#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace render {

// A particle emitter simulated in game time: while it plays and its emission is on it spawns
// `rateOverTime` particles per second; each particle lives `startLifetime` seconds. A system
// that does not loop emits for `duration` and stops playing once its last particle is gone.
// Positions are the renderer's business; the model keeps counts and ages.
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
    // Seconds since Play.
    float time() const { return time_; }

    void Awake() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);
    void Simulate(float seconds);

    std::vector<float> ages_;
    float time_ = 0;
    float spawnCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace render

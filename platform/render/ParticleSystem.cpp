/*
 * Simulates particles as two parallel vectors, an age and a seed for each, which are always grown
 * and trimmed together so that one index means one particle in both. Update ages and expires them,
 * then spawns new ones. `emitting_` says whether time-based spawning goes on; `playing_` stays set
 * after it ends until the last particle is gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderWorld.h"

namespace render {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A system that is already emitting keeps its clock, so repeated Play calls do not extend
        // a run that does not loop.
        if (!system.playing_ || !system.emitting_) {
            system.time_ = 0;
            system.spawnCarry_ = 0;
        }
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& system) {
        system.emitting_ = false;
        if (clear) {
            system.ages_.clear();
            system.seeds_.clear();
        }
        // With particles still alive the system counts as playing, and Simulate ends that later.
        system.playing_ = !system.ages_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Playback flags stay as they are, so an emitting system goes on spawning.
        system.ages_.clear();
        system.seeds_.clear();
    });
}

void ParticleSystem::Emit(int count) {
    // Zero when maxParticles was lowered below the live count, which keeps the clamp's bounds in
    // order.
    const int room = std::max(maxParticles - particleCount(), 0);
    const auto added = static_cast<std::size_t>(std::clamp(count, 0, room));
    ages_.insert(ages_.end(), added, 0.0f);
    for (std::size_t i = 0; i < added; ++i) {
        seeds_.push_back(born_++);
    }
}

void ParticleSystem::OnEnable() {
    RenderWorld::Current().particleSystems.push_back(this);
}

void ParticleSystem::OnDisable() {
    if (RenderWorld* world = engine::EngineLocal<RenderWorld>::TryGet()) {
        std::erase(world->particleSystems, this);
    }
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(engine::Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes before the `playing_` check, so particles emitted by hand on a stopped system
    // expire too.
    for (float& age : ages_) {
        age += seconds;
    }
    // Ages grow in birth order, so the expired ones are always at the front.
    std::size_t expired = 0;
    while (expired < ages_.size() && ages_[expired] >= startLifetime) {
        ++expired;
    }
    if (expired > 0) {
        ages_.erase(ages_.begin(), ages_.begin() + static_cast<std::ptrdiff_t>(expired));
        seeds_.erase(seeds_.begin(), seeds_.begin() + static_cast<std::ptrdiff_t>(expired));
    }
    if (!playing_) {
        return;
    }
    if (emitting_) {
        float emitFor = seconds;
        // The last step spawns only for the time left: at 4.9 of 5 seconds, a step of 0.25 emits
        // for 0.1.
        if (!loop && time_ + seconds > duration) {
            emitFor = std::max(duration - time_, 0.0f);
        }
        time_ += seconds;
        if (emissionEnabled && rateOverTime > 0) {
            // Carries the fraction over to later frames. At 10 per second and steps of 0.016, each
            // adds 0.16; the seventh reaches 1.12, spawns one particle and keeps 0.12. Without it
            // such steps would never spawn.
            spawnCarry_ += emitFor * rateOverTime;
            const float whole = std::floor(spawnCarry_);
            spawnCarry_ -= whole;
            Emit(static_cast<int>(whole));
        }
        if (!loop && time_ >= duration) {
            emitting_ = false;
        }
    }
    if (!emitting_ && ages_.empty()) {
        playing_ = false;
    }
}

}  // namespace render

#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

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
        }
        system.playing_ = !system.ages_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(maxParticles - particleCount(), 0);
    ages_.insert(ages_.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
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
    for (float& age : ages_) {
        age += seconds;
    }
    std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
    if (!playing_) {
        return;
    }
    if (emitting_) {
        float emitFor = seconds;
        if (!loop && time_ + seconds > duration) {
            emitFor = std::max(duration - time_, 0.0f);
        }
        time_ += seconds;
        if (emissionEnabled && rateOverTime > 0) {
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

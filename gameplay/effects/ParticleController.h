#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// Pooled particles by kind. Until the pools are built it counts what it was asked to show.
class ParticleController final : public SceneSingleton<ParticleController> {
public:
    enum class Type : std::int32_t { sparkles = 0, finishParticle = 1, destroyParticles = 2 };

    void ShowParticle(Type type, engine::Vector3 position, int count);
    void PlayParticles(Type type, engine::Vector3 position);

    int emitted[3] = {};
    int played[3] = {};
    engine::Vector3 lastPosition;
};

}  // namespace game

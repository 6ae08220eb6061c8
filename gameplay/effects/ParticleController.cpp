/*
 * Tallies particle requests by kind: ShowParticle adds its count, PlayParticles adds one, and both
 * overwrite the same lastPosition.
 */
#include "gameplay/effects/ParticleController.h"

namespace game {

void ParticleController::ShowParticle(Type type, engine::Vector3 position, int count) {
    emitted[static_cast<int>(type)] += count;
    lastPosition = position;
}

void ParticleController::PlayParticles(Type type, engine::Vector3 position) {
    ++played[static_cast<int>(type)];
    lastPosition = position;
}

}  // namespace game

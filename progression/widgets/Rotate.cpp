/*
 * Spins an object by rotateSpeed times the unscaled frame time, so the turn per second depends on
 * neither frame rate nor time scale.
 */
#include "progression/widgets/Rotate.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"

namespace game {

void Rotate::Start() {
    if (random) {
        rotateSpeed = rotateSpeed * engine::Random::Range(-1.0f, 1.0f);
    }
}

void Rotate::Update() {
    transform().Rotate(rotateSpeed * engine::Time::unscaledDeltaTime(),
                       local ? engine::Space::Self : engine::Space::World);
}

}  // namespace game

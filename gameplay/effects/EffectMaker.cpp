/*
 * Tallies each requested effect by type and remembers the latest position.
 */
#include "gameplay/effects/EffectMaker.h"

namespace game {

void EffectMaker::Show(EffectTypeEnum type, engine::Vector3 position) {
    ++shown[static_cast<int>(type)];
    lastPosition = position;
}

}  // namespace game

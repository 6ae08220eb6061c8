#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Marks the approach to the jump: the camera and the ramp particles get ready for the take-off.
class ShowParticleTrigger final : public engine::Behaviour {};

}  // namespace game

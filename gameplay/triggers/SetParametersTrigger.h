#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Marks the top of the slope: the car takes its parameter set when it enters.
class SetParametersTrigger final : public engine::Behaviour {};

}  // namespace game

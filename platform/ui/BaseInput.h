#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/input/Touch.h"

namespace ui {

// Where an input module reads pointers from: the platform's input. Switched off, it reports no
// pointers, so the module on the same object sees nothing.
class BaseInput final : public engine::Behaviour {
public:
    std::vector<input::Touch> touches() const;
};

}  // namespace ui

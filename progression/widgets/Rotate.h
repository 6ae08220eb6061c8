#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A constant spin in real time, about the object's own axes (`local`) or the world's. With
// `random`, one factor drawn from -1 to 1 at the start scales all three speeds, so a row of
// spinners does not turn in step.
class Rotate final : public engine::Behaviour {
public:
    // Degrees per second about x, y and z.
    engine::Vector3 rotateSpeed;
    bool local = false;
    bool random = false;

    void Start() override;
    void Update() override;
};

}  // namespace game

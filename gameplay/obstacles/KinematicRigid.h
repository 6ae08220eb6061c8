#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace game {

// A barrier that stands still as a trigger until a marked collider (AffectOnKinematicRigids on
// the collider's own object) enters it; then it falls as a solid body, with the barrier's crack
// when asked.
class KinematicRigid final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    bool playSound = false;

    physics::Rigidbody* rigid = nullptr;
    physics::Collider* collider = nullptr;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game

#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace game {

// A wall of loose bricks that stand still until a marked collider (AffectOnKinematicRigids on
// the collider's own object) enters the wall's own trigger, which must reach past the bricks
// so a fast car meets it first; then every brick falls free.
class WallController final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    std::vector<physics::Rigidbody*> wallRigids;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Rigidbody;
}

namespace game {

// Marks a collider of a moving body (the player's car, debris) as one that breaks obstacles,
// frees barriers and walls and knocks props over. Barriers and walls react only to a marker on
// the touching collider's own object; breakable obstacles also to one above it.
class AffectOnKinematicRigids final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    // The body the marked collider moves with, found at creation (its object or above).
    physics::Rigidbody* rigid = nullptr;

    void Awake() override;
};

}  // namespace game

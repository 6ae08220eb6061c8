#pragma once

#include <memory>

#include "platform/engine/Object.h"

namespace physics {
class Collider;
struct PhysicMaterial;
}  // namespace physics

namespace game {

// Keeps one car collider slippery until the car has flown: made for a collider, it remembers
// the collider's own material and puts the ice material in its place. Enabled, the collider gets
// its own material back; disabled, it has none (the default).
class PhysicMaterialHelper {
public:
    PhysicMaterialHelper(physics::Collider& collider, std::shared_ptr<physics::PhysicMaterial> ice);

    bool PhysicMaterialEnabled() const { return enabled_; }
    // Setting the value it already has does nothing.
    void SetPhysicMaterialEnabled(bool enabled);

    physics::Collider* collider() const { return collider_.get(); }

private:
    engine::Handle<physics::Collider> collider_;
    std::shared_ptr<physics::PhysicMaterial> own_;
    bool enabled_ = false;
};

}  // namespace game

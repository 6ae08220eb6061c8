/*
 * Changes one collider's material: ice from construction on, then its own or none as the flag
 * changes.
 */
#include "gameplay/car/PhysicMaterialHelper.h"

#include "platform/physics/Collider.h"

namespace game {

// The collider's own material is read in the initialiser list, before the body puts the ice on;
// read afterwards, it would be the ice.
PhysicMaterialHelper::PhysicMaterialHelper(physics::Collider& collider,
                                           std::shared_ptr<physics::PhysicMaterial> ice)
    : collider_(&collider), own_(collider.material()) {
    collider.SetMaterial(std::move(ice));
}

void PhysicMaterialHelper::SetPhysicMaterialEnabled(bool enabled) {
    // The flag starts out false, so a first call with false leaves the ice in place.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (physics::Collider* collider = collider_.get()) {
        collider->SetMaterial(enabled ? own_ : nullptr);
    }
}

}  // namespace game

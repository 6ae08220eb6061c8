/*
 * Start collects the rigid bodies under the wall's object and turns its own collider into a
 * trigger; OnTriggerEnter later walks that same list to release them. The list is filled once, so
 * bricks added after Start are not released.
 */
#include "gameplay/obstacles/WallController.h"

#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void WallController::Register(engine::ComponentRegistry& registry) {
    registry.Register<WallController>("WallController");
}

void WallController::Start() {
    wallRigids = gameObject().GetComponentsInChildren<physics::Rigidbody>();
    if (auto* own = GetComponent<physics::Collider>(); own != nullptr && !own->isTrigger()) {
        own->SetTrigger(true);
    }
}

// A second marked collider only clears the same flags again.
void WallController::OnTriggerEnter(physics::Collider& other) {
    if (other.gameObject().GetComponent<AffectOnKinematicRigids>() == nullptr) {
        return;
    }
    for (physics::Rigidbody* brick : wallRigids) {
        brick->SetKinematic(false);
    }
}

}  // namespace game

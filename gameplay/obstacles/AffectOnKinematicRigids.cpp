/*
 * Looks up the rigid body that a marked collider belongs to, so that obstacles can ask the marker
 * for it.
 */
#include "gameplay/obstacles/AffectOnKinematicRigids.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void AffectOnKinematicRigids::Register(engine::ComponentRegistry& registry) {
    registry.Register<AffectOnKinematicRigids>("AffectOnKinematicRigids");
}

void AffectOnKinematicRigids::Awake() {
    // A missing body leaves the pointer null, which LevelShatterObstacle::HitTarget accepts and
    // ignores; the warning is there to point out the misplaced marker.
    rigid = gameObject().GetComponentInParent<physics::Rigidbody>();
    if (rigid == nullptr) {
        engine::Console::LogWarning("AffectOnKinematicRigids on '" + gameObject().name() +
                                        "': no rigid body on the object or above it, so it "
                                        "breaks nothing",
                                    this);
    }
}

}  // namespace game

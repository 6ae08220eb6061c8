/*
 * Holds a body still as a kinematic trigger and releases it into normal physics when a marked
 * collider enters.
 */
#include "gameplay/obstacles/KinematicRigid.h"

#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void KinematicRigid::Register(engine::ComponentRegistry& registry) {
    registry.Register<KinematicRigid>("KinematicRigid")
        .Field("playSound", &KinematicRigid::playSound);
}

void KinematicRigid::Start() {
    rigid = GetComponent<physics::Rigidbody>();
    collider = GetComponent<physics::Collider>();
    if (rigid == nullptr || collider == nullptr) {
        engine::Console::LogError("KinematicRigid on '" + gameObject().name() +
                                      "' needs a rigid body and a collider on its object",
                                  this);
        // One of the two pointers is still null here, and OnTriggerEnter tests both, so an
        // incomplete object stays inert.
        return;
    }
    rigid->SetKinematic(true);
    collider->SetTrigger(true);
}

void KinematicRigid::OnTriggerEnter(physics::Collider& other) {
    // The trigger flag doubles as the state: the release below clears it, so a second marked
    // collider changes nothing and the sound isn't repeated.
    if (rigid == nullptr || collider == nullptr || !collider->isTrigger() ||
        other.gameObject().GetComponent<AffectOnKinematicRigids>() == nullptr) {
        return;
    }
    // Both switches are needed: a kinematic body would not fall, and a trigger collider would pass
    // through the ground.
    rigid->SetKinematic(false);
    collider->SetTrigger(false);
    if (playSound) {
        if (SfxManager* sfx = SfxManager::Instance()) {
            sfx->PlaySound(ClipType::szlabanCrack);
        }
    }
}

}  // namespace game

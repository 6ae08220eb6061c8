/*
 * Turns contact velocities into lasting dents. Start gathers the parts, colliders and wheel groups
 * and leaves the component disabled; EnableCollislions later enables it together with the parts.
 * From then on AddCollisionVector thins out contacts by time, turns the velocity into the parent's
 * axes and hands it to DentZone for each complete zone. A zone's damage is not kept in a member:
 * it is read back from the blend shape weight, where 100 in weight equals 1 in damage.
 */
#include "gameplay/car/CarDamageController.h"

#include <algorithm>
#include <string>

#include "gameplay/car/CarPart.h"
#include "gameplay/car/CarShared.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterialField.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/BlendShapes.h"

namespace game {

using engine::Vector3;

// Takes a weight, not a damage value: DentZone has already multiplied by 100. A null mesh is
// skipped, and each id gets the same value whatever weight it had.
void ClassBlendID::SetBlend(render::BlendShapes* mesh, float value) const {
    if (mesh == nullptr) {
        return;
    }
    for (int id : blendID) {
        mesh->SetBlendShapeWeight(id, value);
    }
}

// The strings are the names given to the registry, separate from the C++ names. Values worked out
// at run time, such as colliderMaxScale and bodyColliders, are not registered.
void CarDamageController::Register(engine::ComponentRegistry& registry) {
    registry.RegisterStruct<ClassBlendID>("ClassBlendID").Field("blendID", &ClassBlendID::blendID);
    registry.RegisterStruct<AdditionalWheelEvents>("AdditionalWheelEvents")
        .Field("FrontFirstWheelEvent", &AdditionalWheelEvents::FrontFirstWheelEvent)
        .Field("FrontSecondWheelEvent", &AdditionalWheelEvents::FrontSecondWheelEvent)
        .Field("RearFirstWheelEvent", &AdditionalWheelEvents::RearFirstWheelEvent)
        .Field("RearSecondWheelEvent", &AdditionalWheelEvents::RearSecondWheelEvent);
    registry.Register<CarDamageController>("CarDamageController")
        .Field("collisionForceFactor", &CarDamageController::collisionForceFactor)
        .Field("collisionBlendInterval", &CarDamageController::collisionBlendInterval)
        .Field("blendDirection", &CarDamageController::blendDirection)
        .Field("blendForceMultiplier", &CarDamageController::blendForceMultiplier)
        .Field("blendedMesh", &CarDamageController::blendedMesh)
        .Field("blendedMeshID", &CarDamageController::blendedMeshID)
        .Field("blendedMeshAdditionalIDs", &CarDamageController::blendedMeshAdditionalIDs)
        .Field("useAdditionalBlendID", &CarDamageController::useAdditionalBlendID)
        .Field("collidersTrans", &CarDamageController::collidersTrans)
        .Field("colliderMinScale", &CarDamageController::colliderMinScale)
        .Field("frontWheelColliders", &CarDamageController::frontWheelColliders)
        .Field("rearWheelColliders", &CarDamageController::rearWheelColliders)
        .Field("frontWheelDetachFactor", &CarDamageController::frontWheelDetachFactor)
        .Field("rearWheelDetachFactor", &CarDamageController::rearWheelDetachFactor)
        .Field("headlights", &CarDamageController::headlights)
        .Field("checkHeadlights", &CarDamageController::checkHeadlights)
        .Field("iceMaterial", &CarDamageController::iceMaterial)
        .Field("additionalWheelEvents", &CarDamageController::additionalWheelEvents);
}

CarDamageController::CarDamageController() = default;
CarDamageController::~CarDamageController() = default;

// The scans read the car as it stands now, so they have to come before DisableColliders turns the
// body into triggers and before a dent changes a zone's scale.
void CarDamageController::Start() {
    trans = &transform();
    transParent = trans->parent();
    // DentZone indexes these six lists unchecked, so the shortest sets the zone count: if one has
    // two entries and the rest three, zones 0 and 1 work and the rear zone 2 never dents.
    // blendedMeshAdditionalIDs is left out because DentZone checks its size itself.
    const std::size_t lengths[] = {blendDirection.size(), blendForceMultiplier.size(),
                                   blendedMesh.size(),    blendedMeshID.size(),
                                   collidersTrans.size(), colliderMinScale.size()};
    const std::size_t shortest = *std::min_element(std::begin(lengths), std::end(lengths));
    const std::size_t longest = *std::max_element(std::begin(lengths), std::end(lengths));
    zoneCount_ = static_cast<int>(shortest);
    if (shortest != longest) {
        engine::Console::LogError(
            "CarDamageController on '" + gameObject().name() +
                "': the damage zone lists differ in length (blendDirection " +
                std::to_string(blendDirection.size()) + ", blendForceMultiplier " +
                std::to_string(blendForceMultiplier.size()) + ", blendedMesh " +
                std::to_string(blendedMesh.size()) + ", blendedMeshID " +
                std::to_string(blendedMeshID.size()) + ", collidersTrans " +
                std::to_string(collidersTrans.size()) + ", colliderMinScale " +
                std::to_string(colliderMinScale.size()) + "); only the first " +
                std::to_string(shortest) + " zones take damage",
            this);
    }
    // An empty entry still gets a scale, so that colliderMaxScale keeps the same indices as
    // collidersTrans.
    colliderMaxScale.clear();
    for (const auto& zone : collidersTrans) {
        colliderMaxScale.push_back(zone ? zone->localScale() : Vector3::one());
    }

    carParts.clear();
    for (CarPart* part : gameObject().GetComponentsInChildren<CarPart>(true)) {
        part->SetEnabled(false);
        carParts.emplace_back(part);
    }

    physicMaterials.clear();
    const int carLayer = car::CarLayer();
    for (physics::Collider* collider :
         gameObject().GetComponentsInChildren<physics::Collider>(true)) {
        // A collider that is already a trigger, or has no material, gets no helper, and
        // EnableCollislions will then not touch it.
        if (!collider->isTrigger() && collider->gameObject().layer() == carLayer &&
            collider->material() != nullptr) {
            physicMaterials.emplace_back(*collider, iceMaterial);
        }
    }

    bodyColliders.clear();
    for (const auto& zone : collidersTrans) {
        if (!zone) {
            continue;
        }
        for (physics::Collider* collider :
             zone->gameObject().GetComponentsInChildren<physics::Collider>(true)) {
            bodyColliders.emplace_back(collider);
        }
    }
    bodyCollidersCount = static_cast<int>(bodyColliders.size());
    // Starting b after a visits each pair once: four colliders make six calls. The zones'
    // colliders then do not react to each other where they overlap.
    for (std::size_t a = 0; a < bodyColliders.size(); ++a) {
        for (std::size_t b = a + 1; b < bodyColliders.size(); ++b) {
            physics::Physics::IgnoreCollision(*bodyColliders[a], *bodyColliders[b]);
        }
    }

    frontWheels_ = std::make_unique<WheelBreakAway>(
        frontWheelColliders, additionalWheelEvents.FrontFirstWheelEvent,
        additionalWheelEvents.FrontSecondWheelEvent, WheelDetachEvent);
    rearWheels_ = std::make_unique<WheelBreakAway>(
        rearWheelColliders, additionalWheelEvents.RearFirstWheelEvent,
        additionalWheelEvents.RearSecondWheelEvent, WheelDetachEvent);
    // While this is disabled AddCollisionVector returns at once, so contacts before
    // EnableCollislions do no damage.
    SetEnabled(false);
}

// Reaches only the colliders found under the zone transforms; the car's other colliders keep their
// state.
void CarDamageController::SetBodyTriggers(bool trigger) {
    for (const auto& collider : bodyColliders) {
        if (collider) {
            collider->SetTrigger(trigger);
        }
    }
}

void CarDamageController::DisableColliders() {
    SetBodyTriggers(true);
}

void CarDamageController::EnableColliders() {
    SetBodyTriggers(false);
}

// Enabling the parts matters as much as enabling this component: CarPart::Armed requires it, and a
// disabled part ignores DamageChangedEvent.
void CarDamageController::EnableCollislions() {
    for (PhysicMaterialHelper& helper : physicMaterials) {
        helper.SetPhysicMaterialEnabled(true);
    }
    for (const auto& part : carParts) {
        if (part) {
            part->SetEnabled(true);
        }
    }
    SetEnabled(true);
}

void CarDamageController::AddCollisionVector(Vector3 relativeVelocity) {
    // Damage steps are allowed from a second after the take-off, when the car switches this on.
    if (!enabled() || !frontWheels_) {
        return;
    }
    const double now = engine::Time::time();
    if (now < allowNextCollisionBlendTime) {
        return;
    }
    // The pause begins even if no zone is dented below. With the default 0.33, a contact at 10.0 s
    // blocks the next until 10.33 s; one at 10.2 s is dropped, not postponed.
    allowNextCollisionBlendTime = now + collisionBlendInterval;
    // With the default factor, 40 m/s becomes 0.3. Without a parent the world axes are used, so
    // blendDirection is compared in those instead.
    const Vector3 scaled = relativeVelocity * collisionForceFactor;
    const Vector3 damage =
        transParent != nullptr ? transParent->InverseTransformDirection(scaled) : scaled;
    for (int zone = 0; zone < zoneCount_; ++zone) {
        DentZone(zone, damage);
    }
}

// The caller must keep `zone` below zoneCount_.
void CarDamageController::DentZone(int zone, Vector3 damage) {
    const auto i = static_cast<std::size_t>(zone);
    // The dot product is the share of the hit along this zone's direction. A hit pointing away is
    // negative and ends here, so one contact may dent several zones or none.
    const float d = Vector3::Dot(damage, blendDirection[i]);
    if (d < kMinZoneDamage) {
        return;
    }
    render::BlendShapes* mesh = blendedMesh[i].get();
    const int shape = blendedMeshID[i];
    const float current = mesh != nullptr ? mesh->GetBlendShapeWeight(shape) : 0.0f;
    // Adds the hit to the dent already there. With d 0.3, a multiplier of 2 and a weight of 50, w
    // is 0.6 + 0.5 = 1.1 and the new weight is 110; the cap holds it at 250. Without a mesh there
    // is no stored weight, so each hit counts from zero.
    const float w = std::min(d * blendForceMultiplier[i] + current * 0.01f, kMaxDamage);
    if (mesh != nullptr) {
        mesh->SetBlendShapeWeight(shape, w * 100);
        if (useAdditionalBlendID && i < blendedMeshAdditionalIDs.size()) {
            blendedMeshAdditionalIDs[i].SetBlend(mesh, w * 100);
        }
    }
    // Damage can reach 2.5, but the collider is fully shrunk at 1, hence the clamp. A w of 0.5
    // gives the scale halfway between the two.
    if (engine::Transform* collider = collidersTrans[i].get()) {
        collider->SetLocalScale(
            Vector3::Lerp(colliderMaxScale[i], colliderMinScale[i], engine::Mathf::Clamp01(w)));
    }
    // Raised after the mesh is updated, so a listener reading the weight sees the new one. It is
    // raised for a null mesh too, and a CarPart may detach itself during the call.
    DamageChangedEvent.Raise(mesh, shape, w);
    // Other zones dent without breaking wheels. The wheels receive the accumulated w rather than
    // this hit alone, so small crashes add up.
    if (zone == 2) {
        rearWheels_->Apply(w, rearWheelDetachFactor);
    } else if (zone == 0) {
        // The first front dent, however light, uses up this flag. If it is already false, the
        // headlights are left as they are.
        if (checkHeadlights) {
            checkHeadlights = false;
            for (const auto& light : headlights) {
                if (light) {
                    light->SetActive(false);
                }
            }
        }
        frontWheels_->Apply(w, frontWheelDetachFactor);
    }
}

}  // namespace game

/*
 * Keeps a part riding on the car as a trigger until touches or damage free it. Contacts with
 * scenery and the event from CarDamageController both lead to EnableRigid, and both first ask
 * Armed, so nothing happens until the controller enables the part. A part released through
 * another's dependentCarParts skips that test. Once fallen, a part is not put back here.
 */
#include "gameplay/car/CarPart.h"

#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarShared.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlendShapes.h"

namespace game {

void CarPart::Register(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<CarPartEnum>("CarPartEnum", {{"CUSTOM", CarPartEnum::CUSTOM},
                                                       {"MASK", CarPartEnum::MASK},
                                                       {"DOOR_FRONT", CarPartEnum::DOOR_FRONT},
                                                       {"DOOR_REAR", CarPartEnum::DOOR_REAR},
                                                       {"TRUNK", CarPartEnum::TRUNK}});
    registry.Register<CarPart>("CarPart")
        .Field("partType", &CarPart::partType)
        .Field("minCollisionCounter", &CarPart::minCollisionCounter)
        .Field("dependentBlendMesh", &CarPart::dependentBlendMesh)
        .Field("dependentBlendMeshID", &CarPart::dependentBlendMeshID)
        .Field("fallOffTrigger", &CarPart::fallOffTrigger)
        .Field("disableOnFallOff", &CarPart::disableOnFallOff)
        .Field("dependentCarParts", &CarPart::dependentCarParts)
        .Field("FallOffEvent", &CarPart::FallOffEvent);
}

void CarPart::Start() {
    rigid = GetComponent<physics::Rigidbody>();
    meshCollider = GetComponent<physics::Collider>();
    if (rigid != nullptr) {
        rigid->SetKinematic(true);
        // Switched off while it rides, its trigger moves as part of the car's own body: that
        // costs the physics nothing beside the car's colliders, which it never reacts to.
        rigid->SetEnabled(false);
    }
    if (meshCollider != nullptr) {
        meshCollider->SetTrigger(true);
    }
    // The search starts at the parent so that it cannot return the part's own body, and it runs
    // now because a detached part has no parent to search from.
    if (engine::GameObject* parent = gameObject().parent()) {
        carRigid = parent->GetComponentInParent<physics::Rigidbody>();
    }
    // The number of touches to survive: at 2, two pass and the third frees the part. The random
    // spread lets parts with the same minimum fall at different times.
    collisionCounter = engine::Random::Range(minCollisionCounter, minCollisionCounter + 4);
    dependentFromBlendMesh = static_cast<bool>(dependentBlendMesh);
    damageConnection_ = CarDamageController::DamageChangedEvent.Connect(
        [this](render::BlendShapes* mesh, int shape, float damage) {
            OnDamageChanged(mesh, shape, damage);
        });
}

// A body that is no longer kinematic counts as already free, whatever released it.
bool CarPart::Armed() const {
    return enabled() && !fallen_ && (rigid == nullptr || rigid->isKinematic());
}

// The event is not tied to the object being active, so a hidden part has to be ruled out here.
void CarPart::OnDamageChanged(render::BlendShapes* mesh, int shape, float damage) {
    if (!dependentFromBlendMesh || !Armed() || !gameObject().activeInHierarchy()) {
        return;
    }
    // An id of -1 follows every damage step, whatever its mesh. The limit itself still holds: with
    // a fallOffTrigger of 0.8, damage of 0.8 does nothing and 0.85 frees the part.
    const bool follows = dependentBlendMeshID == -1 ||
                         (mesh == dependentBlendMesh.get() && shape == dependentBlendMeshID);
    if (follows && damage > fallOffTrigger) {
        EnableRigid();
    }
}

bool CarPart::TouchedBySolidScenery(const physics::Collider& other) const {
    return !other.isTrigger() && other.gameObject().layer() != car::CarLayer();
}

void CarPart::OnTriggerEnter(physics::Collider& other) {
    if (!TouchedBySolidScenery(other) || !Armed()) {
        return;
    }
    if (collisionCounter <= 0) {
        EnableRigid();
    } else {
        --collisionCounter;
    }
}

// Reads the weight itself, so a dented part can also fall between damage steps while it touches
// scenery. A weight of 85 becomes 0.85, the scale of fallOffTrigger. An id of -1 names no shape to
// read, so it is excluded.
void CarPart::OnTriggerStay(physics::Collider& other) {
    if (!TouchedBySolidScenery(other) || !Armed() || !dependentFromBlendMesh ||
        dependentBlendMeshID == -1) {
        return;
    }
    const render::BlendShapes* mesh = dependentBlendMesh.get();
    if (mesh != nullptr &&
        fallOffTrigger < mesh->GetBlendShapeWeight(dependentBlendMeshID) * 0.01f) {
        EnableRigid();
    }
}

void CarPart::EnableRigid() {
    if (fallen_) {
        return;
    }
    // Set before the dependents are visited, so that two parts listing each other do not call back
    // and forth without end.
    fallen_ = true;
    if (disableOnFallOff) {
        gameObject().SetActive(false);
    } else {
        transform().SetParent(nullptr);
        if (rigid != nullptr) {
            rigid->SetEnabled(true);
            rigid->SetKinematic(false);
            rigid->SetInterpolation(physics::RigidbodyInterpolation::Extrapolate);
            // Velocities follow the switch from kinematic, since a kinematic body is not driven by
            // them. A car at 20 m/s gives the part 18 to 22, and the spin draws its own factor.
            if (carRigid != nullptr) {
                rigid->SetVelocity(carRigid->velocity() * engine::Random::Range(0.9f, 1.1f));
                rigid->SetAngularVelocity(carRigid->angularVelocity() *
                                          engine::Random::Range(0.9f, 1.1f));
            }
        }
        if (meshCollider != nullptr) {
            meshCollider->SetTrigger(false);
        }
    }
    // Runs for a merely hidden part too, so its dependents fall either way. Their events fire
    // before this part's own.
    for (const auto& part : dependentCarParts) {
        if (part) {
            part->EnableRigid();
        }
    }
    FallOffEvent.Invoke();
}

}  // namespace game

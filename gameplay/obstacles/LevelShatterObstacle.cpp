/*
 * Breaks an obstacle into loose pieces when a car or a marked body enters its trigger. Awake
 * collects the pieces and shows the intact look; OnTriggerEnter finds the hitter's body and passes
 * it to HitTarget, which does the breaking, pushes nearby bodies and carries the hit on to related
 * obstacles. The isTriggered flag, reset in Awake, limits all of this to one time per obstacle.
 */
#include "gameplay/obstacles/LevelShatterObstacle.h"

#include <algorithm>

#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "progression/points/PointsManager.h"

namespace game {

void LevelShatterObstacle::Register(engine::ComponentRegistry& registry) {
    registry.Register<LevelShatterObstacle>("LevelShatterObstacle")
        .Field("OnTriggered", &LevelShatterObstacle::OnTriggered)
        .Field("clipsOnTrigger", &LevelShatterObstacle::clipsOnTrigger)
        .Field("clipsPitchRandom", &LevelShatterObstacle::clipsPitchRandom)
        .Field("clipsSoundRandom", &LevelShatterObstacle::clipsSoundRandom)
        .Field("addPointsOnHit", &LevelShatterObstacle::addPointsOnHit)
        .Field("wholeObject", &LevelShatterObstacle::wholeObject)
        .Field("shatterParent", &LevelShatterObstacle::shatterParent)
        .Field("explosionForce", &LevelShatterObstacle::explosionForce)
        .Field("explosionRadius", &LevelShatterObstacle::explosionRadius)
        .Field("relatedShatterObjects", &LevelShatterObstacle::relatedShatterObjects);
}

void LevelShatterObstacle::Awake() {
    if (!shatterParent) {
        shatterParent = &gameObject();
    }
    isTriggered = false;
    collider = GetComponent<physics::Collider>();
    shatterRigids.clear();
    shatterMeshs.clear();
    engine::Transform& parent = shatterParent->transform();
    if (parent.childCount() > 0) {
        for (int i = 0; i < parent.childCount(); ++i) {
            engine::GameObject& piece = parent.GetChild(i)->gameObject();
            // The two lists run in parallel, one slot per child, and a slot is null when the child
            // lacks that component. HitTarget relies on the equal lengths and tests each entry.
            shatterRigids.push_back(piece.GetComponent<physics::Rigidbody>());
            shatterMeshs.push_back(piece.GetComponent<physics::Collider>());
        }
        disableMainCollider = true;
    } else {
        // Without children the obstacle is its own single piece. Its collider must then stay
        // enabled, since it is the one that becomes solid on the hit.
        shatterRigids.push_back(GetComponent<physics::Rigidbody>());
        shatterMeshs.push_back(collider);
        disableMainCollider = false;
    }
    shatterCount = static_cast<int>(shatterRigids.size());
    if (wholeObject) {
        wholeObject->SetActive(true);
        shatterParent->SetActive(false);
    } else {
        shatterParent->SetActive(true);
    }
}

void LevelShatterObstacle::OnTriggerEnter(physics::Collider& other) {
    if (isTriggered) {
        return;
    }
    engine::GameObject& object = other.gameObject();
    // The car is looked for first, so a marked collider on the car still counts as a car hit and
    // uses the car's own body.
    if (auto* car = object.GetComponentInParent<RearWheelDrive>()) {
        HitTarget(car->rigid(), car, false);
    } else if (auto* marker = object.GetComponentInParent<AffectOnKinematicRigids>()) {
        HitTarget(marker->rigid, nullptr, false);
    }
}

void LevelShatterObstacle::HitTarget(physics::Rigidbody* hitRigid, RearWheelDrive* car,
                                     bool itsRelatedObject) {
    if (isTriggered || hitRigid == nullptr) {
        return;
    }
    // Set before the related obstacles are called: if A and B list each other, A breaks B, and B's
    // call back to A returns at the check above.
    isTriggered = true;
    if (disableMainCollider && collider != nullptr) {
        collider->SetEnabled(false);
    }
    if (!itsRelatedObject) {
        if (addPointsOnHit) {
            if (PointsManager* points = PointsManager::Instance()) {
                points->ShowHitNotification(hitRigid->position());
            }
        }
        PlayHitSound();
    }
    if (wholeObject) {
        wholeObject->SetActive(false);
        shatterParent->SetActive(true);
    }
    // The pieces are released before the push below, because a kinematic body does not respond to
    // forces.
    for (std::size_t i = 0; i < shatterRigids.size(); ++i) {
        if (shatterRigids[i] != nullptr) {
            shatterRigids[i]->SetKinematic(false);
        }
        if (shatterMeshs[i] != nullptr) {
            shatterMeshs[i]->SetTrigger(false);
        }
    }
    PushNeighbours(*hitRigid);
    // A related obstacle that is still whole runs its own push with its own force and radius, so
    // bodies near the hitter can be pushed again for the same hit.
    for (const auto& related : relatedShatterObjects) {
        if (related) {
            related->HitTarget(hitRigid, car, true);
        }
    }
    OnTriggered.Invoke();
}

void LevelShatterObstacle::PlayHitSound() {
    if (clipsOnTrigger.empty()) {
        return;
    }
    // Relies on the integer Range leaving out its upper bound: with three clips the slot has to be
    // 0, 1 or 2.
    const int slot = engine::Random::Range(0, static_cast<int>(clipsOnTrigger.size()));
    const float volume = engine::Random::Range(clipsSoundRandom.x, clipsSoundRandom.y);
    const float pitch = engine::Random::Range(clipsPitchRandom.x, clipsPitchRandom.y);
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clipsOnTrigger[static_cast<std::size_t>(slot)], volume, pitch, 0, false);
    }
}

// Every body the hitter is about to sweep through (a sphere of the push's radius cast along its
// motion), or the bodies around it when it stands still, is pushed away from it once.
void LevelShatterObstacle::PushNeighbours(physics::Rigidbody& hitRigid) {
    const engine::Vector3 origin = hitRigid.position();
    // A resting body normalizes to the zero vector, which the test below uses to choose between
    // the overlap and the cast.
    const engine::Vector3 direction = hitRigid.velocity().normalized();
    std::vector<physics::Rigidbody*> bodies;
    // Queries report colliders, so a body with three of them can turn up three times and would get
    // three times the force. Colliders without a body and the hitter itself are left out as well.
    auto add = [&](physics::Rigidbody* body) {
        if (body != nullptr && body != &hitRigid &&
            std::find(bodies.begin(), bodies.end(), body) == bodies.end()) {
            bodies.push_back(body);
        }
    };
    if (direction == engine::Vector3::zero()) {
        for (physics::Collider* near : physics::Physics::OverlapSphere(
                 origin, explosionRadius, physics::Physics::kDefaultRaycastLayers)) {
            add(near->attachedRigidbody());
        }
    } else {
        for (const physics::RaycastHit& hit :
             physics::Physics::SphereCastAll(origin, explosionRadius, direction)) {
            add(hit.rigidbody);
        }
    }
    // The force is measured from the hitter's position, not from the swept path. With 3000 N and a
    // 10 m radius, a body 4 m away gets about 1800 N, while one the cast found 15 m ahead gets
    // none.
    for (physics::Rigidbody* body : bodies) {
        body->AddExplosionForce(explosionForce, origin, explosionRadius);
    }
}

}  // namespace game

/*
 * Forwards each static call to the one world that PhysicsWorld::Current returns, so this class
 * holds no state of its own. Current creates that world on first use, so even a getter such as
 * gravity can bring it into being. The queries pass their masks and trigger modes on unchanged,
 * but the argument order differs: the hit, a reference in the middle here, goes to the world as a
 * pointer at the end.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace physics {

engine::Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

// Also wakes the bodies that already exist in the simulation, so sleeping ones react to the new
// pull.
void Physics::SetGravity(const engine::Vector3& gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}

// A plain member write: unlike SetGravity it touches no body and marks nothing for rebuilding.
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().queriesHitTriggers = hit;
}

bool Physics::Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                      RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers,
                                           &hit);
}

bool Physics::Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The null stands for the hit that this overload has no parameter for.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers,
                                           nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const engine::Vector3& origin,
                                            const engine::Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const engine::Vector3& origin, float radius,
                         const engine::Vector3& direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                              triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const engine::Vector3& origin, float radius,
                                               const engine::Vector3& direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask,
                                                 triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const engine::Vector3& center, float radius,
                                              int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

// Takes layers 0 to 31; other values are logged and change nothing. Each accepted call marks every
// collider for rebuilding, so it belongs in setup rather than in per-frame code.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
}

// The order of the two colliders does not matter, since the world stores the pair under the
// smaller instance ID first.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Current().GetIgnoreCollision(a, b);
}

}  // namespace physics

#pragma once

#include <limits>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace physics {

class Collider;

// Static view of the running engine's physics world, for game code. Queries see the world as
// the last fixed step left it.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = ~0;

    static engine::Vector3 gravity();
    static void SetGravity(const engine::Vector3& gravity);

    // Whether queries with QueryTriggerInteraction::UseGlobal meet triggers: false, so a ray
    // sees solid things only unless asked.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Nearest hit along the ray; `direction` need not be normalised.
    static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                        RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on the ray, nearest first, each once.
    static std::vector<RaycastHit> RaycastAll(
        const engine::Vector3& origin, const engine::Vector3& direction,
        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray. The single cast skips colliders it starts inside; the
    // All variant reports them at distance 0.
    static bool SphereCast(const engine::Vector3& origin, float radius,
                           const engine::Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const engine::Vector3& origin, float radius, const engine::Vector3& direction,
        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const engine::Vector3& center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The collision matrix of layers (all pairs collide at start).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // One pair of colliders stops colliding (and reporting) with each other.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
};

}  // namespace physics

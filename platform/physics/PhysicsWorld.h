#pragma once

#include <memory>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Engine;
}

namespace physics {

class Collider;
class ConstantForce;
class Rigidbody;
class WheelCollider;
namespace detail {
struct WorldState;
}

// The simulation of one engine: created on first use, stepped in the engine's physics phase
// (fixed steps of 0.02 s) and destroyed with the engine. Each step: bring kinematic and moved
// bodies to their transforms, apply constant forces and wheels, advance the simulation once,
// write dynamic poses to the transforms, then deliver contact and trigger callbacks.
class PhysicsWorld {
public:
    // The running engine's world, created on first use.
    static PhysicsWorld& Current();
    // Null when the running engine has none yet (or no engine runs).
    static PhysicsWorld* TryCurrent();

    explicit PhysicsWorld(engine::Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // One fixed step of `fixedDeltaTime` (the engine calls this; benchmarks may too).
    void Step();

    engine::Vector3 gravity() const;
    void SetGravity(const engine::Vector3& gravity);
    bool queriesHitTriggers = false;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const engine::Vector3& origin,
                                       const engine::Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                    RaycastHit* hit);
    std::vector<RaycastHit> SphereCastAll(const engine::Vector3& origin, float radius,
                                          const engine::Vector3& direction, float maxDistance,
                                          int layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const engine::Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    // Called by the components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ColliderChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void Add(ConstantForce& force);
    void Remove(ConstantForce& force);
    Rigidbody* BodyOf(const Collider& collider);
    float SprungMass(const WheelCollider& wheel);

    detail::WorldState& state() { return *state_; }

private:
    std::unique_ptr<detail::WorldState> state_;
};

}  // namespace physics

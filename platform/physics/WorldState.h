#pragma once

// Private to platform/physics: the Bullet side of the world. Only .cpp files of this folder
// include it, so no Bullet type reaches the layers above.

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/TransformListener.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collision.h"

namespace physics {

class Collider;
class ConstantForce;
class Rigidbody;
class WheelCollider;

namespace detail {

struct BodyRecord;
struct WorldState;

inline btVector3 ToBt(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const engine::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline engine::Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline engine::Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline bool SamePose(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool SamePose(const engine::Quaternion& a, const engine::Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// One collider in the world. Solid colliders of a body are children of the body's compound;
// every other collider (static scenery, triggers) has a collision object of its own. It listens
// to its collider's transform, so a collider that did not move is not looked at in a step.
struct ColliderRecord final : engine::TransformListener {
    void TransformChanged() override;

    Collider* collider = nullptr;
    WorldState* world = nullptr;
    int serial = 0;
    std::uint64_t order = 0;  // of registration: the order the world's colliders are kept in
    bool changed = false;     // in the world's list of changed colliders
    BodyRecord* body = nullptr;
    bool trigger = false;
    int layer = 0;
    bool dirty = true;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    // Angles between neighbouring triangles of a static mesh, so contacts on a shared edge take
    // the faces' normals instead of the edge's.
    std::unique_ptr<btTriangleInfoMap> edges;
    std::unique_ptr<btCollisionObject> object;       // standalone only
    int childIndex = -1;                             // in the body's compound
    btTransform local = btTransform::getIdentity();  // relative to the body frame
    engine::Vector3 worldPosition;
    engine::Quaternion worldRotation;
    engine::Vector3 scale = engine::Vector3::one();
    float volume = 0;

    bool standalone() const { return object != nullptr; }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    int serial = 0;
    bool dirty = true;
    bool inWorld = false;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderRecord*> children;  // solid, compound order
    std::vector<ColliderRecord*> triggers;
    std::vector<ColliderRecord*> wheels;
    btVector3 centerOfMass{0, 0, 0};  // object frame, unscaled metres
    engine::Vector3 inertia{1, 1, 1};
    float sprungMassFor = -1;  // the mass the wheels' sprung masses were shared out for
    std::uint32_t layerBits = 0;
    bool kinematic = false;
    bool detectCollisions = true;
    engine::Vector3 syncedPosition;
    engine::Quaternion syncedRotation;
    engine::Vector3 preStepPosition;
    engine::Quaternion preStepRotation;
    btVector3 preStepVelocity{0, 0, 0};
    btVector3 preStepAngular{0, 0, 0};

    btTransform ObjectTransform() const;
};

// Two colliders touching (solid) or overlapping (a trigger and anything), keyed by serials.
struct PairKey {
    int a = 0;
    int b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairState {
    engine::Handle<Collider> first;
    engine::Handle<Collider> second;
    std::vector<ContactPoint> points;  // as seen from `first`
    engine::Vector3 relativeVelocity;  // second minus first
    engine::Vector3 impulse;           // on first
};

// Everything Bullet carries from one step to the next: the broadphase's trees and its pair
// cache, the contact manifolds and their pool, the island bookkeeping. It is made afresh once the
// world has emptied (a scene was unloaded), so what ran before never steers what runs next.
struct Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // It has stepped with something in it.
    bool used = false;
};

struct WorldState {
    explicit WorldState(engine::Engine& owner);
    ~WorldState();

    engine::Engine& engine;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<Simulation> simulation;
    btDiscreteDynamicsWorld& world() { return simulation->world; }
    btCollisionDispatcher& dispatcher() { return simulation->dispatcher; }
    // Replaces the simulation by a fresh one with the world's settings; only while nothing is
    // in it.
    void NewSimulation();

    std::vector<std::unique_ptr<ColliderRecord>> colliders;  // by registration
    std::uint64_t nextOrder = 0;
    // Colliders whose transform (or an ancestor's, or the layer) changed since they were looked
    // at; a sleeping body's stay here until it wakes.
    std::vector<ColliderRecord*> changed;
    // Scratch of one preparation: the standalone collision objects to bring to their transforms.
    std::vector<ColliderRecord*> toSync;
    std::vector<std::unique_ptr<BodyRecord>> bodies;  // by serial
    std::vector<ConstantForce*> forces;
    std::array<std::uint32_t, 32> layerMatrix;
    std::set<std::pair<int, int>> ignoredPairs;
    std::map<PairKey, PairState> pairs;
    btVector3 gravity{0, -9.81f, 0};
    bool dirty = true;
    bool preparing = false;  // PrepareWorld runs (component accessors must not re-enter it)
    engine::Engine::HookId stepHook = 0;

    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    bool Ignored(const ColliderRecord& a, const ColliderRecord& b) const;
    // The collider a contact or hit on `object` means, from Bullet's child index.
    ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const;
};

// What a collision object stands for (its user index; the user pointer is the record).
inline constexpr int kBodyObject = 1;
inline constexpr int kColliderObject = 2;

// The nearest world hit of a ray from the world's own records, for queries and wheels.
struct RayQuery {
    btVector3 from;
    btVector3 to;
    int layerMask = ~0;
    bool hitTriggers = false;
    const BodyRecord* exclude = nullptr;
};
struct RayResult {
    float fraction = 1;
    btVector3 normal{0, 1, 0};
    ColliderRecord* collider = nullptr;
};
bool CastRay(WorldState& state, const RayQuery& query, RayResult& result);

}  // namespace detail
}  // namespace physics

/*
 * Owns the Bullet simulation and keeps it matched to the engine's colliders, bodies and constant
 * forces. Add and Remove keep one record per collider or body and mostly just mark things dirty;
 * PrepareWorld works through those marks at the start of Step. Step then applies forces, runs the
 * wheels and the solver, writes poses back and reports contacts, in that order. Bullet calls back
 * into the functions at the top, which find materials and layers through the records that shapes
 * and objects carry as user pointers. Those callbacks are global, so they serve one world at a
 * time.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/ContactReporter.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelStepper.h"
#include "platform/physics/WorldBuilder.h"
#include "platform/physics/WorldState.h"

namespace physics {
namespace {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::FromBt;
using detail::ToBt;
using detail::WorldState;

// Made by the first Current call and destroyed by the engine's shutdown hook; null outside that
// span.
std::unique_ptr<PhysicsWorld> current;
// Bullet's child pair callback is a bare function pointer with no argument for user data, so it
// reaches the world's state through this global. Not an owner: it is set and cleared by
// PhysicsWorld's constructor and destructor.
WorldState* activeState = nullptr;

ColliderRecord* ShapeOwner(const btCollisionShape* shape) {
    return static_cast<ColliderRecord*>(shape->getUserPointer());
}

// Finds the collider behind one side of a contact. Bullet tests a mesh one temporary triangle at a
// time, and that triangle has no user pointer, so the owner is then taken from the collision
// object. This holds only for kColliderObject: a body's user pointer is a BodyRecord, and casting
// it here would misread memory. The result can be null.
ColliderRecord* WrapperCollider(const btCollisionObjectWrapper* wrapper) {
    if (ColliderRecord* record = ShapeOwner(wrapper->getCollisionShape())) {
        return record;
    }
    const btCollisionObject* object = wrapper->getCollisionObject();
    return object->getUserIndex() == detail::kColliderObject
               ? static_cast<ColliderRecord*>(object->getUserPointer())
               : nullptr;
}

// A missing record or an empty material pointer gives the shared default, so two colliders without
// materials meet with friction 0.6 and no bounce.
const PhysicMaterial& MaterialOf(const ColliderRecord* record) {
    static const PhysicMaterial kDefault;
    return record != nullptr && record->collider->material() ? *record->collider->material()
                                                             : kDefault;
}

// A contact on an edge between two triangles of a static mesh takes the normal of the faces
// around the edge, so a body sliding over a smooth chain of triangles is not caught on the
// inner edges. The utility expects the mesh as the second side of the point; when it is the
// first, the point is seen from the other side for the call.
void SmoothMeshEdges(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int part0,
                     int index0, const btCollisionObjectWrapper* wrapper1, int part1, int index1) {
    if (wrapper1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(point, wrapper1, wrapper0, part1, index1);
        return;
    }
    if (wrapper0->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
        return;
    }
    auto swapSides = [&point] {
        std::swap(point.m_positionWorldOnA, point.m_positionWorldOnB);
        std::swap(point.m_localPointA, point.m_localPointB);
        point.m_normalWorldOnB = -point.m_normalWorldOnB;
    };
    swapSides();
    btAdjustInternalEdgeContacts(point, wrapper0, wrapper1, part0, index0);
    // Swapping again restores the point's own sides and turns the adjusted normal back; without it
    // the solver would push the bodies the wrong way.
    swapSides();
}

// Every new contact point takes its friction and bounce from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int part0,
                      int index0, const btCollisionObjectWrapper* wrapper1, int part1, int index1) {
    SmoothMeshEdges(point, wrapper0, part0, index0, wrapper1, part1, index1);
    const PhysicMaterial& a = MaterialOf(WrapperCollider(wrapper0));
    const PhysicMaterial& b = MaterialOf(WrapperCollider(wrapper1));
    // The later mode in the enum decides: 0.6 with Average against 1.0 with Maximum uses Maximum
    // and gives 1.0.
    point.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine,
                                                       b.dynamicFriction, b.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

// Children of a compound meet other shapes only where their own layers allow it.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderRecord* first = ShapeOwner(a);
    const ColliderRecord* second = ShapeOwner(b);
    // A shape without a record has no layer to test, so the pair is let through.
    if (first == nullptr || second == nullptr || activeState == nullptr) {
        return true;
    }
    return activeState->LayersCollide(first->layer, second->layer) &&
           !activeState->Ignored(*first, *second);
}

// What the pair filter needs to know about one collision object, be it a whole body or a single
// collider.
struct Side {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    std::uint32_t layers = 0;
};

// A body answers with the layer bits of its record, a single collider with one bit: layer 5 gives
// 1 << 5 = 32. A single collider may still name a body, as a trigger under one does, but it never
// counts as dynamic itself.
Side SideOf(const btCollisionObject* object) {
    Side side;
    if (object->getUserIndex() == detail::kBodyObject) {
        side.body = static_cast<const BodyRecord*>(object->getUserPointer());
        side.dynamic = !side.body->kinematic;
        side.layers = side.body->layerBits;
    } else {
        const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
        side.body = record->body;
        side.trigger = record->trigger;
        side.layers = 1u << (record->layer & 31);
    }
    return side;
}

// Which pairs of collision objects the broadphase keeps: never two parts of one body; solid
// pairs need a dynamic body; a trigger needs a body on one side; layers must allow it.
class PairFilter final : public btOverlapFilterCallback {
public:
    // Keeps a reference, so later edits of the layer matrix are seen at once. The state owns the
    // filter and therefore outlives it.
    explicit PairFilter(const WorldState& state) : state_(state) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const Side a = SideOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Side b = SideOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (a.body != nullptr && a.body == b.body) {
            return false;
        }
        if ((a.body != nullptr && !a.body->detectCollisions) ||
            (b.body != nullptr && !b.body->detectCollisions)) {
            return false;
        }
        // A trigger needs just some body, dynamic or not: a kinematic body passing a static
        // trigger is kept, while the same body against a solid static wall is dropped below.
        if (a.trigger || b.trigger) {
            if (a.body == nullptr && b.body == nullptr) {
                return false;
            }
        } else if (!a.dynamic && !b.dynamic) {
            return false;
        }
        // A body can span several layers, so one allowed combination keeps the whole pair. If a
        // has layers 3 and 5 and only row 5 admits a layer of b, the pair stays, and
        // ChildPairAllowed later sorts out the single children.
        for (int layer = 0; layer < 32; ++layer) {
            if (((a.layers >> layer) & 1u) != 0 && (state_.layerMatrix[layer] & b.layers) != 0) {
                return true;
            }
        }
        return false;
    }

private:
    const WorldState& state_;
};

}  // namespace

namespace detail {

void ColliderRecord::TransformChanged() {
    // The flag keeps the record in the list at most once, however often the transform moves.
    // Remove consults the flag before erasing from the list, so the two must stay in agreement.
    if (!changed) {
        changed = true;
        world->changed.push_back(this);
    }
}

// Bullet places a body's frame at its centre of mass, so the object's origin lies at minus
// centerOfMass within it. With no rotation, a frame at (0, 5, 0) and a centre of mass of (0, 1, 0)
// put the object at (0, 4, 0).
btTransform BodyRecord::ObjectTransform() const {
    const btTransform& frame = rigid->getWorldTransform();
    return btTransform(frame.getBasis(), frame * -centerOfMass);
}

// The filter must exist before NewSimulation, which hands its raw pointer to Bullet.
WorldState::WorldState(engine::Engine& owner) : engine(owner) {
    layerMatrix.fill(0xffffffffu);
    filter = std::make_unique<PairFilter>(*this);
    NewSimulation();
    // Bodies at rest for half a second fall asleep and cost nothing until something wakes them.
    gDeactivationTime = 0.5f;
}

// Takes every object out of the Bullet world before the records that own them are freed. It also
// clears the components' back pointers, so a component that outlives the world holds no dangling
// record.
WorldState::~WorldState() {
    for (auto& body : bodies) {
        if (body->inWorld) {
            world().removeRigidBody(body->rigid.get());
        }
        body->rigidbody->record_ = nullptr;
    }
    for (auto& record : colliders) {
        if (record->object) {
            world().removeCollisionObject(record->object.get());
        }
        record->collider->transform().RemoveListener(*record);
        record->collider->record_ = nullptr;
    }
}

// Replaces the whole Bullet world. The pair cache and solver settings belong to it, so the filter,
// gravity and options have to be set again each time.
void WorldState::NewSimulation() {
    simulation.reset();
    simulation = std::make_unique<Simulation>();
    btDiscreteDynamicsWorld& fresh = simulation->world;
    fresh.getPairCache()->setOverlapFilterCallback(filter.get());
    fresh.setGravity(gravity);
    // Limits the per-step bounding box refresh to active objects, so resting and static ones cost
    // nothing there.
    fresh.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = fresh.getSolverInfo();
    // Keeps the solver's visiting order fixed rather than shuffled, so that equal input is solved
    // in the same order.
    info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    info.m_numIterations = 10;
}

// Symmetric in its arguments: IDs 12 and 7 are looked up as {7, 12}, the form IgnoreCollision
// stores. The early return spares the usual case, with no ignored pairs, the lookup.
bool WorldState::Ignored(const ColliderRecord& a, const ColliderRecord& b) const {
    if (ignoredPairs.empty()) {
        return false;
    }
    const int x = a.collider->GetInstanceID();
    const int y = b.collider->GetInstanceID();
    return ignoredPairs.contains({std::min(x, y), std::max(x, y)});
}

// Turns a Bullet object and child index into the collider that was met. A body with a single child
// returns it for any index, including -1; with several children an index out of range gives null,
// so callers must check.
ColliderRecord* WorldState::Resolve(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<ColliderRecord*>(object->getUserPointer());
    }
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size())) {
            return body->children[childIndex];
        }
        if (body->children.size() == 1) {
            return body->children[0];
        }
    }
    return nullptr;
}

}  // namespace detail

// ---- lifetime ----

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) {
        engine::Engine& owner = engine::Engine::Current();
        current = std::make_unique<PhysicsWorld>(owner);
        // The world's destructor still calls the engine to remove its frame hook, so it has to go
        // during shutdown and not with the other statics at program exit.
        owner.AddShutdownHook([] { current.reset(); });
    }
    return *current;
}

// Returns null instead of creating a world, for callers that must not bring one into being.
PhysicsWorld* PhysicsWorld::TryCurrent() {
    return current.get();
}

PhysicsWorld::PhysicsWorld(engine::Engine& owner) : state_(std::make_unique<WorldState>(owner)) {
    activeState = state_.get();
    gContactAddedCallback = &CombineMaterials;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    state_->stepHook = owner.AddFrameHook(engine::FramePhase::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook goes first, so no step can start on state that is being torn down.
    state_->engine.RemoveFrameHook(state_->stepHook);
    state_.reset();
    activeState = nullptr;
    gContactAddedCallback = nullptr;
    gCompoundChildShapePairCallback = nullptr;
}

// ---- registration ----

void PhysicsWorld::Add(Collider& collider) {
    // A second Add for the same collider does nothing, so there is never more than one record per
    // collider.
    if (collider.record_ != nullptr) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->world = state_.get();
    record->serial = collider.GetInstanceID();
    record->order = state_->nextOrder++;
    record->layer = collider.gameObject().layer();
    collider.transform().AddListener(*record);
    collider.record_ = record.get();
    state_->colliders.push_back(std::move(record));
    // No Bullet shape or object is made here; the mark leaves that to the next PrepareWorld.
    state_->dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) {
        return;
    }
    WorldState& s = *state_;
    if (record->object) {
        s.world().removeCollisionObject(record->object.get());
    }
    if (BodyRecord* body = record->body) {
        // The compound holds a bare pointer to the shape that the record owns, so the child must
        // leave before the record dies. Bullet fills the gap with its last child, which shifts
        // indices, hence the dirty mark on the body.
        if (body->compound && record->childIndex >= 0) {
            body->compound->removeChildShape(record->shape.get());
        }
        std::erase(body->children, record);
        std::erase(body->triggers, record);
        std::erase(body->wheels, record);
        body->dirty = true;
    }
    // Pairs are remembered by serial between steps; dropping them stops the next report from
    // comparing against a collider that is gone.
    std::erase_if(s.pairs, [serial = record->serial](const auto& entry) {
        return entry.first.a == serial || entry.first.b == serial;
    });
    collider.transform().RemoveListener(*record);
    if (record->changed) {
        std::erase(s.changed, record);
    }
    collider.record_ = nullptr;
    // Destroys the record, so everything that reads it has to come before this line.
    std::erase_if(s.colliders, [record](const auto& owned) { return owned.get() == record; });
    s.dirty = true;
}

// Only sets marks, so several setter calls between two steps lead to one rebuild. An unregistered
// collider has no record and is skipped.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (ColliderRecord* record = collider.record_) {
        record->dirty = true;
        state_->dirty = true;
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.record_ != nullptr) {
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    record->serial = body.GetInstanceID();
    body.record_ = record.get();
    state_->bodies.push_back(std::move(record));
    state_->dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (record == nullptr) {
        return;
    }
    WorldState& s = *state_;
    if (record->inWorld) {
        // The Bullet body is about to be freed, so its current velocities are saved in the
        // component first.
        body.velocity_ = FromBt(record->rigid->getLinearVelocity());
        body.angularVelocity_ = FromBt(record->rigid->getAngularVelocity());
        s.world().removeRigidBody(record->rigid.get());
    }
    // The colliders outlive the body. They are detached and marked dirty so that they get rebuilt
    // without it, and their remembered pairs are dropped.
    for (auto& collider : s.colliders) {
        if (collider->body == record) {
            collider->body = nullptr;
            collider->childIndex = -1;
            collider->dirty = true;
            std::erase_if(s.pairs, [serial = collider->serial](const auto& entry) {
                return entry.first.a == serial || entry.first.b == serial;
            });
        }
    }
    body.record_ = nullptr;
    std::erase_if(s.bodies, [record](const auto& owned) { return owned.get() == record; });
    s.dirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (BodyRecord* record = body.record_) {
        record->dirty = true;
        state_->dirty = true;
    }
}

void PhysicsWorld::Add(ConstantForce& force) {
    // Keeps each force in the list once; a duplicate would push twice per step.
    if (std::find(state_->forces.begin(), state_->forces.end(), &force) == state_->forces.end()) {
        state_->forces.push_back(&force);
    }
}

void PhysicsWorld::Remove(ConstantForce& force) {
    std::erase(state_->forces, &force);
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    return detail::NearestBody(collider);
}

// ---- settings ----

engine::Vector3 PhysicsWorld::gravity() const {
    return FromBt(state_->gravity);
}

void PhysicsWorld::SetGravity(const engine::Vector3& gravity) {
    WorldState& s = *state_;
    s.gravity = ToBt(gravity);
    // Bullet's own setter hands the new gravity to active bodies whether or not they use it, so
    // the loop must come afterwards to put zero back where useGravity is off. Activating lets
    // sleeping bodies feel the change.
    s.world().setGravity(s.gravity);
    for (auto& body : s.bodies) {
        if (body->rigid) {
            body->rigid->setGravity(body->rigidbody->useGravity() ? s.gravity : btVector3(0, 0, 0));
            body->rigid->activate();
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        engine::Console::LogError("IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    WorldState& s = *state_;
    // Writes both halves so the matrix stays symmetric: ignoring 3 and 8 clears bit 8 in row 3 and
    // bit 3 in row 8.
    for (auto [row, column] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
        if (ignore) {
            s.layerMatrix[row] &= ~(1u << column);
        } else {
            s.layerMatrix[row] |= 1u << column;
        }
    }
    // Bullet asks the filter when a pair forms, not on every step, so existing pairs would keep
    // the old answer unless the colliders are renewed.
    for (auto& record : s.colliders) {
        record->dirty = true;
    }
    s.dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !state_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const int x = a.GetInstanceID();
    const int y = b.GetInstanceID();
    // The key uses instance IDs, so a pair can be ignored before either collider is registered.
    std::pair<int, int> key{std::min(x, y), std::max(x, y)};
    if (ignore) {
        state_->ignoredPairs.insert(key);
    } else {
        state_->ignoredPairs.erase(key);
    }
    for (const Collider* collider : {&a, &b}) {
        if (collider->record_ != nullptr) {
            collider->record_->dirty = true;
        }
    }
    std::erase_if(state_->pairs, [&](const auto& entry) {
        return (entry.first.a == key.first && entry.first.b == key.second);
    });
    state_->dirty = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    const int x = a.GetInstanceID();
    const int y = b.GetInstanceID();
    return state_->ignoredPairs.contains({std::min(x, y), std::max(x, y)});
}

// ---- stepping ----

void PhysicsWorld::Step() {
    WorldState& s = *state_;
    const float dt = engine::Time::fixedDeltaTime();
    // Has to come first: pending adds, removals and changes become Bullet objects here, and the
    // loops below skip bodies that are not in the world.
    detail::PrepareWorld(s);
    for (auto& body : s.bodies) {
        if (!body->inWorld) {
            continue;
        }
        // Taken before forces, wheels and the solver can alter them, so these values describe the
        // start of the step.
        body->preStepPosition = body->syncedPosition;
        body->preStepRotation = body->syncedRotation;
        body->preStepVelocity = body->rigid->getLinearVelocity();
        body->preStepAngular = body->rigid->getAngularVelocity();
    }
    for (ConstantForce* push : s.forces) {
        Rigidbody* body = push->GetComponent<Rigidbody>();
        if (body == nullptr || body->record_ == nullptr || !body->record_->inWorld ||
            body->isKinematic()) {
            continue;
        }
        btRigidBody& rigid = *body->record_->rigid;
        const engine::Quaternion rotation = FromBt(rigid.getWorldTransform().getRotation());
        const btVector3 force = ToBt(push->force + rotation * push->relativeForce);
        const btVector3 torque = ToBt(push->torque + rotation * push->relativeTorque);
        // Skipping a zero push matters because activate would otherwise keep the body awake for
        // good.
        if (force.isZero() && torque.isZero()) {
            continue;
        }
        rigid.activate();
        rigid.applyCentralForce(force);
        rigid.applyTorque(torque);
    }
    // Wheels run before the solver so that what they apply acts within this same step.
    detail::WheelStepper::Step(s, dt);
    s.simulation->used = s.simulation->used || s.world().getNumCollisionObjects() > 0;
    // Zero substeps makes Bullet advance once by exactly dt, with no splitting or interpolation of
    // its own; the engine already supplies the fixed step.
    s.world().stepSimulation(dt, 0, dt);
    detail::WriteBackPoses(s);
    // The bodies have moved since Bullet computed their boxes, so this refresh lets queries made
    // before the next step find them where they are now.
    s.world().updateAabbs();
    // Comes last because it calls game code, which then sees the final poses and may add or remove
    // components without disturbing the solver.
    detail::ReportContacts(s);
}

float PhysicsWorld::SprungMass(const WheelCollider& wheel) {
    // Can be called between steps, so pending changes are applied first; otherwise the load would
    // be shared out over outdated wheels.
    if (state_->dirty) {
        detail::PrepareWorld(*state_);
    }
    const detail::ColliderRecord* record = wheel.record();
    // A wheel that is unregistered or has no body carries nothing.
    if (record == nullptr || record->body == nullptr) {
        return 0;
    }
    // Updates the body's wheels together, and the result is then read from the one asked about.
    detail::WheelStepper::UpdateSprungMasses(*record->body);
    return wheel.sprungMass_;
}

}  // namespace physics

/*
 * Keeps the Bullet world in step with the engine's objects, in both directions. PrepareWorld
 * carries changes in: it finds altered colliders, rebuilds the shapes and bodies marked dirty,
 * then moves what has merely moved. WriteBackPoses carries the simulated poses out to the
 * transforms. A solid collider with a body becomes a child of that body's compound, while triggers
 * and colliders without a body get a collision object of their own. The synced pose kept in each
 * body record links the two directions, since a transform that differs from it counts as moved
 * from outside.
 */
#include "platform/physics/WorldBuilder.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics::detail {
namespace {

constexpr float kSleepLinear = 0.8f;
constexpr float kSleepAngular = 1.0f;

btTransform PoseOf(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

engine::Vector3 AbsScale(const engine::Vector3& scale) {
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

// Bullet's damping keeps (1 - d)^dt of the velocity each step; drag keeps 1 / (1 + drag·dt).
float DampingFromDrag(float drag, float dt) {
    if (drag <= 0) {
        return 0;
    }
    // With a drag of 1 and a dt of 0.02, a step should keep 1/1.02 = 0.9804 of the velocity. The
    // result is 1 - 1.02^-50 = 0.6285, and Bullet's (1 - 0.6285)^0.02 gives 0.9804 again. The
    // value therefore holds for one dt and has to be computed anew for another.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 LinearFactor(int constraints) {
    return {(constraints & RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            (constraints & RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            (constraints & RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

btVector3 AngularFactor(int constraints) {
    return {(constraints & RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            (constraints & RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            (constraints & RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// The world pose of a collider's shape: its object's pose moved by the collider's centre.
void ColliderPose(const Collider& collider, engine::Vector3& position,
                  engine::Quaternion& rotation) {
    const engine::Transform& transform = collider.transform();
    engine::Vector3 center;
    switch (collider.shape()) {
        case ColliderShape::Box:
            center = static_cast<const BoxCollider&>(collider).center();
            break;
        case ColliderShape::Sphere:
            center = static_cast<const SphereCollider&>(collider).center();
            break;
        case ColliderShape::Capsule:
            center = static_cast<const CapsuleCollider&>(collider).center();
            break;
        case ColliderShape::Mesh:
        case ColliderShape::Wheel:
            break;
    }
    // The pose carries no scale; BuildShape puts the scale into the shape's dimensions instead.
    // Meshes and wheels leave the centre at zero and so take the object's own position.
    position =
        center == engine::Vector3::zero() ? transform.position() : transform.TransformPoint(center);
    rotation = transform.rotation();
}

// Builds the shape from the collider and record.scale, which must already be up to date. The shape
// stays null for a wheel, a mesh without vertices or a triangle mesh with no valid triangle; such
// a collider gets no collision object and does not join a compound. The volume is a weight for
// sharing out the body's mass in BuildBody.
void BuildShape(ColliderRecord& record) {
    record.shape.reset();
    record.triangles.reset();
    record.edges.reset();
    record.volume = 0;
    const Collider& collider = *record.collider;
    const engine::Vector3 scale = record.scale;
    const float largest = std::max({scale.x, scale.y, scale.z});
    switch (collider.shape()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            // Bullet takes half extents: a size of 2 with a scale of 3 gives 3. The volume
            // multiplies the three halves by 8 to get the full box back.
            btVector3 half(std::fabs(box.size().x) * scale.x * 0.5f,
                           std::fabs(box.size().y) * scale.y * 0.5f,
                           std::fabs(box.size().z) * scale.z * 0.5f);
            record.shape = std::make_unique<btBoxShape>(half);
            record.volume = 8 * half.x() * half.y() * half.z();
            break;
        }
        case ColliderShape::Sphere: {
            // A sphere cannot be stretched, so the largest axis scale applies: radius 0.5 under
            // scale (1, 2, 3) becomes 1.5.
            const float radius =
                std::fabs(static_cast<const SphereCollider&>(collider).radius()) * largest;
            record.shape = std::make_unique<btSphereShape>(radius);
            record.volume = 4.18879f * radius * radius * radius;
            break;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            const int axis = std::clamp(capsule.direction(), 0, 2);
            // The radius follows the larger of the two scales across the capsule's axis, the
            // height the scale along it.
            const float across = axis == 0   ? std::max(scale.y, scale.z)
                                 : axis == 1 ? std::max(scale.x, scale.z)
                                             : std::max(scale.x, scale.y);
            const float radius = std::fabs(capsule.radius()) * across;
            // The height includes both round caps, but Bullet wants just the straight part between
            // them. Radius 0.5 and height 2 leave 1; a height of 0.6 is raised to 1, which leaves
            // 0 and makes the capsule a sphere. Without the raise the straight part would be
            // negative.
            const float height = std::max(std::fabs(capsule.height()) * scale[axis], 2 * radius);
            const float straight = height - 2 * radius;
            if (axis == 0) {
                record.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            } else if (axis == 1) {
                record.shape = std::make_unique<btCapsuleShape>(radius, straight);
            } else {
                record.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            }
            record.volume = 3.14159265f * radius * radius * (straight + 4.0f / 3.0f * radius);
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            const auto& vertices = mesh.vertices();
            const auto& indices = mesh.triangles();
            auto scaled = [&](int i) {
                const engine::Vector3& v = vertices[i];
                return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
            };
            if (vertices.empty()) {
                break;
            }
            // Bullet's triangle mesh shape is meant for geometry that does not move, so a mesh
            // belonging to a body becomes a convex hull even if it is not marked convex. Hollows
            // in the mesh are filled by this.
            if (record.body != nullptr || mesh.convex()) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (std::size_t i = 0; i < vertices.size(); ++i) {
                    // Passing false puts off the bounds update, which then runs once after the
                    // loop instead of once per point.
                    hull->addPoint(scaled(static_cast<int>(i)), false);
                }
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                btVector3 min, max;
                hull->getAabb(btTransform::getIdentity(), min, max);
                const btVector3 extent = max - min;
                // This is the volume of the hull's bounding box, not of the hull, so a mesh weighs
                // more in the mass distribution than its true volume would give.
                record.volume = extent.x() * extent.y() * extent.z();
                record.shape = std::move(hull);
                break;
            }
            auto triangles = std::make_unique<btTriangleMesh>(true, false);
            const int count = static_cast<int>(vertices.size());
            // Indices left over after the last full triple are ignored, and a triangle with an
            // index outside the vertex list is dropped while the rest of the mesh is kept.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
                if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
                    continue;
                }
                triangles->addTriangle(scaled(a), scaled(b), scaled(c), false);
            }
            if (triangles->getNumTriangles() == 0) {
                break;
            }
            // The Bullet shape keeps plain pointers to the triangle data and the edge map without
            // owning them. The record must hold both for as long as the shape lives, which is also
            // why the shape is reset first at the top of this function.
            auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            record.edges = std::make_unique<btTriangleInfoMap>();
            btGenerateInternalEdgeInfo(shape.get(), record.edges.get());
            record.shape = std::move(shape);
            record.triangles = std::move(triangles);
            break;
        }
        case ColliderShape::Wheel:
            break;
    }
    if (record.shape) {
        // Lets code that is handed a single child shape of a compound get back to the collider's
        // record. The record must therefore keep its address while the shape exists.
        record.shape->setUserPointer(&record);
    }
}

// Within float noise of each other, so a round trip through the transform moves nothing.
bool SameTransform(const btTransform& a, const btTransform& b) {
    // The first test allows a distance of 1e-5, since it compares squares. The absolute value is
    // needed because a quaternion and its negation describe the same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// Brings a standalone collider's own collision object into being, or takes it away.
void UpdateStandalone(WorldState& state, ColliderRecord& record) {
    // A solid collider with a body is left out here because it collides through the body's
    // compound. A trigger gets its own object even with a body, as contact response is switched
    // off per object, not per child shape.
    const bool wanted = record.shape && (record.body == nullptr || record.trigger);
    // The old object goes even if a new one follows, because it still points at the shape from
    // before the rebuild.
    if (record.object) {
        state.world().removeCollisionObject(record.object.get());
        record.object.reset();
    }
    if (!wanted) {
        return;
    }
    record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setWorldTransform(PoseOf(record.worldPosition, record.worldRotation));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    // Static objects count as asleep, so pairs of them with sleeping bodies cost nothing.
    object.forceActivationState(record.body == nullptr ? ISLAND_SLEEPING : ACTIVE_TAG);
    // A trigger on a body is kinematic because SyncStandalone and WriteBackPoses move it along
    // with the body.
    if (record.body == nullptr) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    object.setCollisionFlags(flags);
    object.setUserPointer(&record);
    // The index tells which record type the user pointer leads to: a ColliderRecord here, a
    // BodyRecord for the rigid bodies made in BuildBody.
    object.setUserIndex(kColliderObject);
    state.world().addCollisionObject(&object);
}

// Expects Rebuild to have filled the children and triggers with colliders whose shapes are ready.
// The order matters: poses give the centre of mass, the centre gives the frame, the frame gives
// the local poses, and these give the inertia. An existing btRigidBody is reused, so a dynamic
// body keeps its velocity through a rebuild.
void BuildBody(WorldState& state, BodyRecord& body) {
    Rigidbody& component = *body.rigidbody;
    if (body.inWorld) {
        state.world().removeRigidBody(body.rigid.get());
        body.inWorld = false;
    }
    const engine::Transform& transform = component.transform();
    const engine::Vector3 position = transform.position();
    const engine::Quaternion rotation = transform.rotation();
    const btTransform object = PoseOf(position, rotation);
    const btTransform toObject = object.inverse();
    for (ColliderRecord* member : body.children) {
        ColliderPose(*member->collider, member->worldPosition, member->worldRotation);
    }
    for (ColliderRecord* member : body.triggers) {
        ColliderPose(*member->collider, member->worldPosition, member->worldRotation);
    }

    // The mass is spread over every collider of the body, triggers included, so switching a
    // collider to a trigger (and back) neither moves the centre of mass nor changes the inertia.
    std::vector<ColliderRecord*> massMembers = body.children;
    massMembers.insert(massMembers.end(), body.triggers.begin(), body.triggers.end());
    float volume = 0;
    btVector3 weighted(0, 0, 0);
    body.layerBits = 0;
    for (const ColliderRecord* member : massMembers) {
        volume += member->volume;
        // Positions are taken into the object's axes and weighted by volume. Volumes 1 and 3 at x
        // = 0 and x = 4 give 12 / 4 = 3.
        weighted += (toObject * ToBt(member->worldPosition)) * member->volume;
    }
    for (const ColliderRecord* child : body.children) {
        body.layerBits |= 1u << (child->layer & 31);
    }
    if (component.hasCustomCenterOfMass()) {
        body.centerOfMass = ToBt(component.centerOfMass());
    } else {
        // Without any volume, for example with no colliders at all, the centre falls back to the
        // object's origin.
        body.centerOfMass = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
    }
    // Bullet rotates a body about its origin, so the body's frame sits at the centre of mass and
    // the child poses are expressed relative to it.
    const btTransform frame = BodyFrame(body, position, rotation);
    const btTransform toFrame = frame.inverse();

    body.compound.reset();
    if (!body.children.empty()) {
        body.compound =
            std::make_unique<btCompoundShape>(false, static_cast<int>(body.children.size()));
        for (ColliderRecord* child : body.children) {
            child->local = toFrame * PoseOf(child->worldPosition, child->worldRotation);
            // Read before the add, the count equals the index the new child will get. SyncBody
            // uses it to move that child.
            child->childIndex = body.compound->getNumChildShapes();
            body.compound->addChildShape(child->local, child->shape.get());
        }
    }
    for (ColliderRecord* trigger : body.triggers) {
        trigger->local = toFrame * PoseOf(trigger->worldPosition, trigger->worldRotation);
    }
    btVector3 inertia(0, 0, 0);
    if (!massMembers.empty()) {
        const float mass = component.mass();
        for (const ColliderRecord* member : massMembers) {
            // If no member has a volume, the mass is split evenly, which avoids a division by
            // zero.
            const float share = volume > 0 ? mass * member->volume / volume
                                           : mass / static_cast<float>(massMembers.size());
            btVector3 own(0, 0, 0);
            member->shape->calculateLocalInertia(share, own);
            const btMatrix3x3& basis = member->local.getBasis();
            const btVector3& offset = member->local.getOrigin();
            for (int axis = 0; axis < 3; ++axis) {
                float moment = 0;
                for (int k = 0; k < 3; ++k) {
                    moment += basis[axis][k] * basis[axis][k] * own[k];
                }
                // The first part turns the shape's own inertia into the body's axes; this adds the
                // parallel axis term. A share of 2 at offset (3, 0, 0) adds 0 about x and 2·9 = 18
                // about y and z. Just the diagonal is kept, as Bullet stores a body's local
                // inertia as three values.
                moment += share * (offset.length2() - offset[axis] * offset[axis]);
                inertia[axis] += moment;
            }
        }
    } else {
        // With no collider to derive inertia from, a tenth of the mass on each axis keeps the body
        // able to turn.
        const float moment = component.mass() * 0.1f;
        inertia.setValue(moment, moment, moment);
    }
    body.inertia = FromBt(inertia);
    body.sprungMassFor = -1;

    btCollisionShape* shape =
        body.compound ? static_cast<btCollisionShape*>(body.compound.get()) : &body.empty;
    const bool created = !body.rigid;
    if (created) {
        btRigidBody::btRigidBodyConstructionInfo info(component.mass(), nullptr, shape, inertia);
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setUserPointer(&body);
        body.rigid->setUserIndex(kBodyObject);
        // Bullet switches this flag on for new bodies; clearing it leaves gyroscopic torque out of
        // the integration.
        body.rigid->setFlags(body.rigid->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        body.rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
    } else {
        body.rigid->setCollisionShape(shape);
    }
    btRigidBody& rigid = *body.rigid;
    // Has to be read before the next line overwrites it, because a body that stops being kinematic
    // must be woken below.
    const bool wasKinematic = body.kinematic;
    body.kinematic = component.isKinematic();
    body.detectCollisions = component.detectCollisions();
    // Bullet marks a body of mass 0 static; a body added while so marked is never integrated.
    int flags = (rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rigid.setCollisionFlags(flags);
    rigid.setWorldTransform(frame);
    rigid.setInterpolationWorldTransform(frame);
    if (body.kinematic) {
        // Awake now; one that is not moved falls asleep like any resting body, so a wall of
        // kinematic bricks costs nothing while it stands. Moving it wakes it (SyncBody).
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        // A dynamic body that was asleep and stayed dynamic matches none of these cases, so a
        // rebuild alone does not wake it.
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION || created || wasKinematic) {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    // The component's velocities seed a new body. On later rebuilds the rigid body's own
    // velocities are the current ones and must not be replaced.
    if (created && !body.kinematic) {
        rigid.setLinearVelocity(ToBt(component.velocity()));
        rigid.setAngularVelocity(ToBt(component.angularVelocity()));
    }
    state.world().addRigidBody(&rigid);
    body.inWorld = true;
    // Comes after addRigidBody, which can write the world's gravity into the body; the component's
    // own setting must have the last word.
    ApplyBodySettings(state, body);
    // Recording the pose used here stops the SyncBody call that follows from treating it as a
    // move.
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    body.dirty = false;
}

// Works in passes that must not be merged. All ownership changes are found first, then the lists
// of dirty bodies are emptied, then the shapes are rebuilt and filed, and finally the bodies are
// built. A compound holds plain pointers to its children's shapes, so the shapes have to be
// complete before BuildBody runs.
void Rebuild(WorldState& state) {
    for (auto& owned : state.colliders) {
        ColliderRecord& record = *owned;
        Rigidbody* rigidbody = NearestBody(*record.collider);
        BodyRecord* body = rigidbody != nullptr ? rigidbody->record() : nullptr;
        const bool trigger = record.collider->isTrigger();
        if (body != record.body || trigger != record.trigger) {
            // A collider that changes hands dirties both bodies: the old one must drop it and the
            // new one, marked below, must take it in.
            if (record.body != nullptr) {
                record.body->dirty = true;
            }
            record.body = body;
            record.trigger = trigger;
            record.dirty = true;
        }
        if (record.dirty && record.body != nullptr) {
            record.body->dirty = true;
        }
    }
    for (auto& body : state.bodies) {
        if (body->dirty) {
            body->children.clear();
            body->triggers.clear();
            body->wheels.clear();
        }
    }
    for (auto& owned : state.colliders) {
        ColliderRecord& record = *owned;
        if (record.dirty) {
            record.layer = record.collider->gameObject().layer();
            ColliderPose(*record.collider, record.worldPosition, record.worldRotation);
            record.scale = AbsScale(record.collider->transform().lossyScale());
            record.childIndex = -1;
            BuildShape(record);
            UpdateStandalone(state, record);
            record.dirty = false;
        }
        // Colliders that are not dirty are filed too if their body is, since its lists were just
        // emptied.
        BodyRecord* body = record.body;
        if (body == nullptr || !body->dirty) {
            continue;
        }
        if (record.collider->shape() == ColliderShape::Wheel) {
            body->wheels.push_back(&record);
        } else if (record.trigger && record.object) {
            body->triggers.push_back(&record);
        } else if (record.shape) {
            body->children.push_back(&record);
        }
    }
    for (auto& body : state.bodies) {
        if (body->dirty) {
            BuildBody(state, *body);
        }
    }
    state.dirty = false;
}

// Looks at the colliders whose transforms changed for what the components cannot announce:
// layers and scales. Those that may have moved are kept for SyncStandalone.
void DetectChanges(WorldState& state) {
    // Compacts the list in place: entries to keep are moved to the front, and the resize at the
    // end cuts off the rest. The write index cannot overtake the read position.
    std::size_t kept = 0;
    for (ColliderRecord* record : state.changed) {
        if (record->body != nullptr && record->body->rigid && !record->body->rigid->isActive()) {
            state.changed[kept++] = record;  // a sleeping body's colliders wait for it to wake
            continue;
        }
        record->changed = false;
        state.toSync.push_back(record);
        const Collider& collider = *record->collider;
        // The scale is part of the shape, so a change of scale needs a rebuild and not just a
        // move.
        if (collider.gameObject().layer() != record->layer ||
            (record->shape && AbsScale(collider.transform().lossyScale()) != record->scale)) {
            record->dirty = true;
            state.dirty = true;
        }
    }
    state.changed.resize(kept);
}

// Brings one body up to date with its transform, then its children with theirs. A pose other than
// the synced one means that something besides the simulation moved the object, and the body is put
// there directly.
void SyncBody(WorldState& state, BodyRecord& body) {
    const engine::Transform& transform = body.rigidbody->transform();
    const engine::Vector3 position = transform.position();
    const engine::Quaternion rotation = transform.rotation();
    btRigidBody& rigid = *body.rigid;
    if (!SamePose(position, body.syncedPosition) || !SamePose(rotation, body.syncedRotation)) {
        const btTransform frame = BodyFrame(body, position, rotation);
        rigid.setWorldTransform(frame);
        // For a kinematic body the old interpolation pose is left alone, because Bullet derives
        // its velocity from the difference between that pose and the new one. A dynamic body is
        // teleported, so both poses are set.
        if (!body.kinematic) {
            rigid.setInterpolationWorldTransform(frame);
        }
        // The forced form is needed because a plain activate ignores kinematic bodies.
        rigid.activate(true);
        state.world().updateSingleAabb(&rigid);
        body.syncedPosition = position;
        body.syncedRotation = rotation;
    }
    // A trigger riding on the body sleeps and wakes with it.
    const int awake = rigid.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
    for (ColliderRecord* trigger : body.triggers) {
        if (trigger->object->getActivationState() != awake) {
            trigger->object->forceActivationState(awake);
        }
    }
    // Children of a sleeping dynamic body are not examined; DetectChanges likewise holds their
    // entries back until it wakes.
    if (!rigid.isActive() && !body.kinematic) {
        return;
    }
    bool moved = false;
    const btTransform toFrame = rigid.getWorldTransform().inverse();
    for (ColliderRecord* child : body.children) {
        ColliderPose(*child->collider, child->worldPosition, child->worldRotation);
        const btTransform local = toFrame * PoseOf(child->worldPosition, child->worldRotation);
        // The comparison is with the pose last given to the compound, so small shifts add up until
        // they pass the tolerance. Moving a child does not recompute the centre of mass or the
        // inertia.
        if (!SameTransform(local, child->local)) {
            child->local = local;
            body.compound->updateChildTransform(child->childIndex, local, false);
            moved = true;
        }
    }
    if (moved) {
        // The child updates above skipped the bounds, so they are recalculated once here before
        // the broadphase gets them.
        body.compound->recalculateLocalAabb();
        state.world().updateSingleAabb(&rigid);
    }
}

// The record must have a collision object, which PrepareWorld checks. An unchanged pose returns
// early and spares the broadphase update.
void SyncStandalone(WorldState& state, ColliderRecord& record) {
    engine::Vector3 position;
    engine::Quaternion rotation;
    ColliderPose(*record.collider, position, rotation);
    if (SamePose(position, record.worldPosition) && SamePose(rotation, record.worldRotation)) {
        return;
    }
    record.worldPosition = position;
    record.worldRotation = rotation;
    record.object->setWorldTransform(PoseOf(position, rotation));
    state.world().updateSingleAabb(record.object.get());
}

}  // namespace

// Searches from the collider's own object upwards, so a body on the same object wins over one on a
// parent. Bodies without a record are passed over and the search goes on.
Rigidbody* NearestBody(const Collider& collider) {
    for (const engine::GameObject* object = &collider.gameObject(); object != nullptr;
         object = object->parent()) {
        for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
            if (body->record() != nullptr) {
                return body;
            }
        }
    }
    return nullptr;
}

btTransform BodyFrame(const BodyRecord& body, const engine::Vector3& position,
                      const engine::Quaternion& rotation) {
    btTransform object = PoseOf(position, rotation);
    // The rotation is the object's and the origin is the centre of mass in world space: an
    // unrotated object at (10, 0, 0) with its centre at (0, 0.5, 0) gives (10, 0.5, 0).
    return btTransform(object.getBasis(), object * body.centerOfMass);
}

// Needs the rigid body and the inertia from BuildBody, but touches neither shape nor pose.
void ApplyBodySettings(WorldState& state, BodyRecord& body) {
    const Rigidbody& component = *body.rigidbody;
    btRigidBody& rigid = *body.rigid;
    const float dt = engine::Time::fixedDeltaTime();
    if (body.kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // Bullet treats a mass of 0 as static, so the lower bound keeps a dynamic body movable.
        rigid.setMassProps(std::max(component.mass(), 1e-7f), ToBt(body.inertia));
    }
    rigid.updateInertiaTensor();
    rigid.setDamping(DampingFromDrag(component.drag(), dt),
                     DampingFromDrag(component.angularDrag(), dt));
    rigid.setLinearFactor(LinearFactor(component.constraints()));
    rigid.setAngularFactor(AngularFactor(component.constraints()));
    int flags = rigid.getFlags();
    flags = component.useGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                   : flags | BT_DISABLE_WORLD_GRAVITY;
    rigid.setFlags(flags);
    // Bullet stores gravity as a force multiplied by the mass, so this has to follow setMassProps.
    // The flag above stops the world from putting its own gravity back when the body is added
    // again.
    rigid.setGravity(component.useGravity() ? state.gravity : btVector3(0, 0, 0));
}

void PrepareWorld(WorldState& state) {
    // A nested call made while the world is being prepared returns at once, so the lists being
    // walked are not changed underneath the outer call.
    if (state.preparing) {
        return;
    }
    state.preparing = true;
    if (state.simulation->used && state.world().getNumCollisionObjects() == 0) {
        state.NewSimulation();
    }
    state.toSync.clear();
    // Must precede the test of state.dirty, because a changed layer or scale is discovered here.
    DetectChanges(state);
    if (state.dirty) {
        Rebuild(state);
    }
    for (auto& body : state.bodies) {
        if (body->inWorld) {
            SyncBody(state, *body);
            // Triggers riding on a body are brought to their transforms every time; standalone
            // colliders of no body only when their transforms changed.
            state.toSync.insert(state.toSync.end(), body->triggers.begin(), body->triggers.end());
        }
    }
    // In the order of the world's colliders, as Bullet's broadphase sees the moves.
    std::sort(state.toSync.begin(), state.toSync.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
    // A trigger can be in the list twice, once from DetectChanges and once from its body. Sorting
    // has put equal entries side by side, as unique requires.
    state.toSync.erase(std::unique(state.toSync.begin(), state.toSync.end()), state.toSync.end());
    for (ColliderRecord* record : state.toSync) {
        // Solid colliders of a body have no object of their own and were handled by SyncBody.
        if (record->object) {
            SyncStandalone(state, *record);
        }
    }
    state.toSync.clear();
    state.preparing = false;
}

// Meant to run after a step, with the preStep poses holding the state before it. Kinematic bodies
// are skipped because their transforms drive them, and sleeping ones because the step did not move
// them.
void WriteBackPoses(WorldState& state) {
    for (auto& owned : state.bodies) {
        BodyRecord& body = *owned;
        if (!body.inWorld || body.kinematic || !body.rigid->isActive()) {
            continue;
        }
        btRigidBody& rigid = *body.rigid;
        const int constraints = body.rigidbody->constraints();
        const btTransform object = body.ObjectTransform();
        engine::Vector3 position = FromBt(object.getOrigin());
        engine::Quaternion rotation = FromBt(object.getRotation());
        bool held = false;
        for (int axis = 0; axis < 3; ++axis) {
            // The shift relies on the X, Y and Z position flags being consecutive bits. Restoring
            // the old coordinate removes what the solver still shifted along a frozen axis.
            if ((constraints & (RigidbodyConstraints::FreezePositionX << axis)) != 0 &&
                position[axis] != body.preStepPosition[axis]) {
                position[axis] = body.preStepPosition[axis];
                held = true;
            }
        }
        // The rotation is put back just when all three axes are frozen; a partial freeze rests on
        // the angular factor alone.
        if ((constraints & RigidbodyConstraints::FreezeRotation) ==
                RigidbodyConstraints::FreezeRotation &&
            !SamePose(rotation, body.preStepRotation)) {
            rotation = body.preStepRotation;
            held = true;
        }
        if (held) {
            // The centre of mass depends on position and rotation together, so the frame is
            // computed again from the corrected pose.
            const btTransform frame = BodyFrame(body, position, rotation);
            rigid.setWorldTransform(frame);
            rigid.setInterpolationWorldTransform(frame);
        }
        rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
        btVector3 spin = rigid.getAngularVelocity() * rigid.getAngularFactor();
        const float limit = body.rigidbody->maxAngularVelocity();
        if (spin.length2() > limit * limit) {
            // Scaling keeps the axis of the spin: a speed of 14 with a limit of 7 is halved.
            spin *= limit / spin.length();
        }
        rigid.setAngularVelocity(spin);
        engine::Transform& transform = body.rigidbody->transform();
        const Rigidbody::StepPose before{transform.position(), transform.rotation()};
        transform.SetPositionAndRotation(position, rotation);
        body.rigidbody->RecordStep(before, {transform.position(), transform.rotation()});
        // Read back from the transform, as the stored values may differ slightly from those passed
        // in. Otherwise the next SyncBody could take the rounding for a move and wake the body.
        body.syncedPosition = transform.position();
        body.syncedRotation = transform.rotation();
        for (ColliderRecord* trigger : body.triggers) {
            // Solid children move with the compound, but a trigger's separate object has to be
            // carried along by its local pose.
            const btTransform pose = rigid.getWorldTransform() * trigger->local;
            trigger->worldPosition = FromBt(pose.getOrigin());
            trigger->worldRotation = FromBt(pose.getRotation());
            trigger->object->setWorldTransform(pose);
        }
    }
}

}  // namespace physics::detail

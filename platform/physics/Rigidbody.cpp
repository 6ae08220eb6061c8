/*
 * Carries settings, velocities and forces between a Rigidbody's own fields and the Bullet body
 * that simulates it. A changed setting is kept in a field and, where needed, passed on through
 * Settle, or through BodyChanged when the body must be rebuilt. Getters and force calls reach
 * Bullet through Built or Movable, which bring the world up to date first, so even a const getter
 * can trigger that work. This class leaves record_ at its null default and never assigns it; while
 * it is null, position and velocity come from the transform and the fields, and forces are
 * dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldBuilder.h"
#include "platform/physics/WorldState.h"

namespace physics {
namespace {

using detail::FromBt;
using detail::ToBt;

// The Bullet body of a record, built first when the world has not caught up with it yet.
btRigidBody* Built(detail::BodyRecord* record) {
    if (record == nullptr) {
        return nullptr;
    }
    // A dirty record counts as unbuilt even if it still has a body. PrepareWorld is handed the
    // whole world state, not just this record.
    if (!record->rigid || record->dirty) {
        detail::PrepareWorld(PhysicsWorld::Current().state());
    }
    // The record keeps ownership, so use the raw pointer at once and do not store it. A record
    // outside the world yields null even when its body exists.
    return record->inWorld ? record->rigid.get() : nullptr;
}

// Also null for a kinematic body, which follows its transform, so callers skip velocity and force
// changes on it.
btRigidBody* Movable(detail::BodyRecord* record) {
    btRigidBody* rigid = Built(record);
    return rigid != nullptr && !record->kinematic ? rigid : nullptr;
}

// Unlike Built, this never builds: without a Bullet body the new value just waits in its field.
void Settle(detail::BodyRecord* record) {
    if (record != nullptr && record->rigid) {
        detail::ApplyBodySettings(PhysicsWorld::Current().state(), *record);
    }
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (record_ != nullptr) {
        // There may be no current world left at this point, which TryCurrent reports as null.
        if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
            world->Remove(*this);
        }
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

// Inertia is proportional to mass for a fixed shape, so it is scaled by the ratio: going from 2 to
// 6 kg triples it. This must happen before mass_ is overwritten, as it needs the old value. The
// floor of 1e-7 keeps mass_ above zero and the next ratio finite.
void Rigidbody::SetMass(float mass) {
    const float next = std::max(mass, 1e-7f);
    if (record_ != nullptr && mass_ > 0) {
        record_->inertia = record_->inertia * (next / mass_);
    }
    mass_ = next;
    Settle(record_);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Settle(record_);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    Settle(record_);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Settle(record_);
    // A sleeping body would not react to the new setting until something else woke it.
    WakeUp();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    if (record_ != nullptr) {
        PhysicsWorld::Current().BodyChanged(*this);
        // Rebuilt at once, so velocities set right after the switch are kept.
        Built(record_);
    }
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detect != detectCollisions_) {
        detectCollisions_ = detect;
        if (record_ != nullptr) {
            PhysicsWorld::Current().BodyChanged(*this);
        }
    }
}

void Rigidbody::SetConstraints(int flags) {
    // Bits outside FreezeAll (126) are dropped, so 3 becomes 2.
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    Settle(record_);
    if (btRigidBody* rigid = Movable(record_)) {
        // Stops motion already under way on a frozen axis: with a linear factor of (1, 0, 1),
        // velocity (3, 4, 0) becomes (3, 0, 0). Settle runs before this so that the factors belong
        // to the new flags.
        rigid->setLinearVelocity(rigid->getLinearVelocity() * rigid->getLinearFactor());
        rigid->setAngularVelocity(rigid->getAngularVelocity() * rigid->getAngularFactor());
        rigid->activate(true);
    }
}

engine::Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) {
        return centerOfMass_;
    }
    // Called for its side effect of bringing record_->centerOfMass up to date; the returned body
    // is not needed.
    Built(record_);
    return record_ != nullptr ? FromBt(record_->centerOfMass) : engine::Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const engine::Vector3& local) {
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    if (record_ != nullptr) {
        PhysicsWorld::Current().BodyChanged(*this);
    }
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    if (record_ != nullptr) {
        PhysicsWorld::Current().BodyChanged(*this);
    }
}

engine::Vector3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* rigid = Built(record_)) {
        // Bullet keeps a body's origin at its centre of mass, so no offset is added.
        return FromBt(rigid->getWorldTransform().getOrigin());
    }
    return transform().position() + transform().rotation() * centerOfMass();
}

engine::Vector3 Rigidbody::inertiaTensor() const {
    Built(record_);
    return record_ != nullptr ? record_->inertia : engine::Vector3::zero();
}

engine::Vector3 Rigidbody::position() const {
    if (Built(record_) != nullptr) {
        // The Bullet origin is the centre of mass, so the record converts it back to the object's
        // own origin.
        return FromBt(record_->ObjectTransform().getOrigin());
    }
    return transform().position();
}

void Rigidbody::SetPosition(const engine::Vector3& position) {
    transform().SetPosition(position);
    if (record_ != nullptr) {
        // Done at once, so that the simulation has the new pose before the next query or force.
        detail::PrepareWorld(PhysicsWorld::Current().state());
    }
}

void Rigidbody::SetRotation(const engine::Quaternion& rotation) {
    transform().SetRotation(rotation);
    if (record_ != nullptr) {
        detail::PrepareWorld(PhysicsWorld::Current().state());
    }
}

engine::Quaternion Rigidbody::rotation() const {
    if (btRigidBody* rigid = Built(record_)) {
        return FromBt(rigid->getWorldTransform().getRotation());
    }
    return transform().rotation();
}

engine::Vector3 Rigidbody::velocity() const {
    if (btRigidBody* rigid = Built(record_)) {
        return FromBt(rigid->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const engine::Vector3& velocity) {
    // Kept even when no body can take it. Bullet gets the value times the linear factor, so
    // velocity() can differ from what was passed in when an axis is frozen.
    velocity_ = velocity;
    if (btRigidBody* rigid = Movable(record_)) {
        rigid->setLinearVelocity(ToBt(velocity) * rigid->getLinearFactor());
        rigid->activate(true);
    }
}

engine::Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rigid = Built(record_)) {
        return FromBt(rigid->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const engine::Vector3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (btRigidBody* rigid = Movable(record_)) {
        rigid->setAngularVelocity(ToBt(radiansPerSecond) * rigid->getAngularFactor());
        rigid->activate(true);
    }
}

engine::Vector3 Rigidbody::GetPointVelocity(const engine::Vector3& worldPoint) const {
    if (btRigidBody* rigid = Built(record_)) {
        // Takes the offset from the centre of mass and adds the part due to spin: at 2 rad/s about
        // Y, a point 3 m out along X gains 6 m/s.
        return FromBt(rigid->getVelocityInLocalPoint(ToBt(worldPoint) -
                                                     rigid->getWorldTransform().getOrigin()));
    }
    return velocity_;
}

void Rigidbody::AddForce(const engine::Vector3& force, ForceMode mode) {
    // Aimed at the centre of mass itself, so the offset comes out as zero and no spin is added.
    AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(const engine::Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& worldPoint,
                                   ForceMode mode) {
    btRigidBody* rigid = Movable(record_);
    if (rigid == nullptr) {
        return;
    }
    const btVector3 offset = ToBt(worldPoint) - rigid->getWorldTransform().getOrigin();
    // Within a millionth of a metre (1e-6 squared is 1e-12) the point counts as the centre, so
    // rounding does not add a tiny spin.
    const bool central = offset.length2() < 1e-12f;
    btVector3 value = ToBt(force);
    // The modes that ignore mass are multiplied by it and fall through, since Bullet divides by it
    // again: an acceleration of 3 on 2 kg becomes a force of 6. Forces add up until the next step,
    // while impulses change the velocity at once.
    switch (mode) {
        case ForceMode::Acceleration:
            value *= mass_;
            [[fallthrough]];
        case ForceMode::Force:
            central ? rigid->applyCentralForce(value) : rigid->applyForce(value, offset);
            break;
        case ForceMode::VelocityChange:
            value *= mass_;
            [[fallthrough]];
        case ForceMode::Impulse:
            central ? rigid->applyCentralImpulse(value) : rigid->applyImpulse(value, offset);
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddTorque(const engine::Vector3& torque, ForceMode mode) {
    btRigidBody* rigid = Movable(record_);
    if (rigid == nullptr) {
        return;
    }
    const btVector3 value = ToBt(torque);
    const btMatrix3x3& inverseInertia = rigid->getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            rigid->applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // Cancels the inverse inertia Bullet applies to a torque: 3 rad/s² about an axis with
            // moment 2 needs a torque of 6.
            rigid->applyTorque(inverseInertia.inverse() * value);
            break;
        case ForceMode::Impulse:
            rigid->applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Written straight to the velocity, past the inertia, so the angular factor is applied
            // by hand to keep frozen axes still.
            rigid->setAngularVelocity(rigid->getAngularVelocity() +
                                      value * rigid->getAngularFactor());
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddRelativeTorque(const engine::Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const engine::Vector3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const engine::Vector3 target = worldCenterOfMass();
    const float distance = engine::Vector3::Distance(target, center);
    // Beyond the radius the fall-off would turn negative and pull the body inwards.
    if (radius > 0 && distance > radius) {
        return;
    }
    // Uses the distance to the true centre, not the lowered one: force 100, radius 10 and distance
    // 4 give 100 * 0.6 = 60.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    engine::Vector3 direction =
        (target - (center - engine::Vector3::up() * upwardsModifier)).normalized();
    // A body exactly on the lowered centre has no direction to go, so it is pushed upwards.
    if (direction == engine::Vector3::zero()) {
        direction = engine::Vector3::up();
    }
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Sleep() {
    if (btRigidBody* rigid = Movable(record_)) {
        // Cleared so that a later WakeUp finds the body at rest instead of resuming its old
        // motion.
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        rigid->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = Movable(record_)) {
        rigid->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rigid = Built(record_);
    return rigid != nullptr && rigid->getActivationState() == ISLAND_SLEEPING;
}

bool Rigidbody::GetStepPoses(StepPose& before, StepPose& after) const {
    if (!stepped_) {
        // Both arguments stay untouched in this case.
        return false;
    }
    before = stepBefore_;
    after = stepAfter_;
    return true;
}

void Rigidbody::RecordStep(const StepPose& before, const StepPose& after) {
    stepBefore_ = before;
    stepAfter_ = after;
    stepped_ = true;
}

}  // namespace physics

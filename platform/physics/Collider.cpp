/*
 * Ties a collider's life cycle and settings to the physics world. Enabling adds it, disabling or
 * destroying removes it, and changed settings reach the world through ShapeChanged while a record
 * exists.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace physics {

Collider::~Collider() {
    if (record_ != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
            world->Remove(*this);
        }
    }
}

// Enabling needs a world and uses Current; the ways out use TryCurrent, as the world may be gone
// first.
void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

void Collider::OnDestroy() {
    OnDisable();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger != isTrigger_) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::SetMaterial(std::shared_ptr<PhysicMaterial> material) {
    // Compares pointers, not contents: passing the same material again after editing its fields
    // rebuilds nothing.
    if (material != material_) {
        material_ = std::move(material);
        // Contacts take their material when they begin: rebuilding starts them afresh.
        ShapeChanged();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        // The record's body is used only while the world is not dirty; otherwise BodyOf answers.
        if (record_ != nullptr && !world->state().dirty) {
            return record_->body != nullptr ? record_->body->rigidbody : nullptr;
        }
        return world->BodyOf(*this);
    }
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::ShapeChanged() {
    if (record_ != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
            world->ColliderChanged(*this);
        }
    }
}

}  // namespace physics

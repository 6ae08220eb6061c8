/*
 * Keeps the component in the physics world from OnEnable to OnDisable. The destructor removes it
 * too, and both removals do nothing without a world.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/physics/PhysicsWorld.h"

namespace physics {

ConstantForce::~ConstantForce() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

void ConstantForce::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void ConstantForce::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

}  // namespace physics

#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/physics/PhysicMaterial.h"

namespace engine {
class ComponentRegistry;
}

namespace physics {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderRecord;
struct WorldState;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Wheel };

// Base of every collider. A collider belongs to the nearest Rigidbody on its object or above it
// (colliders under one body form one compound); without one it is static scenery. Disabling the
// component or its object takes it out of the world.
class Collider : public engine::Behaviour {
public:
    ~Collider() override;

    ColliderShape shape() const { return shape_; }

    // A trigger reports overlaps (OnTriggerEnter/Exit) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Null means the default material (friction 0.6, no bounce, average).
    const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicMaterial> material);

    // The body this collider moves with, or null.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The world's record of this collider while it is in the world (opaque outside physics).
    detail::ColliderRecord* record() const { return record_; }

protected:
    explicit Collider(ColliderShape shape) : shape_(shape) {}
    // Size fields changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    ColliderShape shape_;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace physics

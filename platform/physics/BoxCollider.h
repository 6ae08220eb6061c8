#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace physics {

// A box in the object's own axes, scaled with the object.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    const engine::Vector3& center() const { return center_; }
    void SetCenter(const engine::Vector3& center);
    const engine::Vector3& size() const { return size_; }
    void SetSize(const engine::Vector3& size);

private:
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    engine::Vector3 center_;
    engine::Vector3 size_ = engine::Vector3::one();
};

}  // namespace physics

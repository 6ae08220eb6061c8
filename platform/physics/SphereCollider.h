#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace physics {

// A sphere; its radius grows with the object's largest scale axis.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    const engine::Vector3& center() const { return center_; }
    void SetCenter(const engine::Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    engine::Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace physics

#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace physics {

// A capsule along one of the object's axes (0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    const engine::Vector3& center() const { return center_; }
    void SetCenter(const engine::Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

private:
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    engine::Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace physics

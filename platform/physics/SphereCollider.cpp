/*
 * Stores the sphere's centre and radius, calling ShapeChanged after each write.
 */
#include "platform/physics/SphereCollider.h"

namespace physics {

void SphereCollider::SetCenter(const engine::Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

}  // namespace physics

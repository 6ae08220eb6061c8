/*
 * Stores one capsule dimension per call and reports it through ShapeChanged, even when the value
 * stays the same.
 */
#include "platform/physics/CapsuleCollider.h"

namespace physics {

void CapsuleCollider::SetCenter(const engine::Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

// Takes 0, 1 or 2, stored as given.
void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

}  // namespace physics

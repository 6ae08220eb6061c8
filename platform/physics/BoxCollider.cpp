/*
 * Stores a new centre or size and reports each change through ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

namespace physics {

void BoxCollider::SetCenter(const engine::Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const engine::Vector3& size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace physics

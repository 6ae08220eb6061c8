/*
 * Swaps in a mesh collider's new geometry or convex setting, then calls ShapeChanged once the
 * values are stored.
 */
#include "platform/physics/MeshCollider.h"

namespace physics {

void MeshCollider::SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

}  // namespace physics

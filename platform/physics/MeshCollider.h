#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace physics {

// A triangle mesh in the object's own axes. Static (no body) it collides as the exact triangles;
// under a body it always collides as the convex hull of its vertices, since moving concave
// meshes are neither stable nor cheap. Setting the mesh again (the drawn ramp changes) rebuilds
// it before the next step.
class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(ColliderShape::Mesh) {}

    // `triangles` holds three vertex indices per triangle; indices out of range are dropped.
    void SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles);
    const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    // Only a hint for static meshes: true collides a static mesh as its convex hull too.
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

private:
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    std::vector<engine::Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace physics

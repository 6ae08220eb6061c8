#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace render {

// Triangles in an object's own axes, with a normal, texture coordinate and colour per vertex
// (the colour multiplies the material's, so one mesh can carry a car's paint, glass and
// lights). A renderer uploads it again whenever `revision` changes.
class Mesh {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> triangles;

    std::uint64_t revision() const { return revision_; }
    // Call after changing the arrays; fills missing normals, coordinates and colours.
    void Apply();
    // The smallest box around the vertices: its centre and size.
    engine::Vector3 boundsCenter() const { return (min_ + max_) * 0.5f; }
    engine::Vector3 boundsSize() const { return max_ - min_; }

    // The built-in unit primitives: "Cube" (1 m each way), "Sphere" (1 m across), "Cylinder"
    // (1 m across, 2 m tall), "Plane" (10 m square in x and z, facing up) and "Quad" (1 m
    // square in x and y, facing -z); null for any other name.
    static std::shared_ptr<const Mesh> Primitive(std::string_view name);
    // A built-in primitive, else the mesh file <assets>/<path>.json, read once per engine;
    // null with a logged error when neither exists.
    static std::shared_ptr<const Mesh> Find(std::string_view name);

private:
    engine::Vector3 min_;
    engine::Vector3 max_;
    std::uint64_t revision_ = 0;
};

}  // namespace render

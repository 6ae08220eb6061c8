/*
 * Builds meshes from code or from JSON files and prepares their arrays for drawing. The primitive
 * builders and ReadMeshFile both fill a Mesh and end with Apply, which completes the per-vertex
 * arrays, computes the bounds and raises the revision. Primitive keeps its shapes for the whole
 * process, while Find keeps file meshes in the current RenderWorld. Both hand out pointers to
 * const meshes, because one mesh is shared by everyone who asks for the name.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/RenderWorld.h"

namespace render {

using engine::Vector2;
using engine::Vector3;

// An array is refilled only when its size differs from the vertex count. After moving vertices
// without changing their number, clear `normals` first, or the old ones stay.
void Mesh::Apply() {
    const std::size_t n = vertices.size();
    if (normals.size() != n) {
        normals.assign(n, Vector3::zero());
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const Vector3& a = vertices[triangles[t]];
            const Vector3& b = vertices[triangles[t + 1]];
            const Vector3& c = vertices[triangles[t + 2]];
            // The cross product is as long as twice the triangle's area, so summing it
            // unnormalized gives large faces more weight in a shared vertex's normal. For a
            // (0,0,0), b (0,0,1), c (1,0,0), clockwise from above, it is (0,1,0), pointing up.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) {
                normals[triangles[t + k]] += face;
            }
        }
        for (Vector3& normal : normals) {
            normal = normal.normalized();
        }
    }
    if (uv.size() != n) {
        uv.assign(n, Vector2::zero());
    }
    if (colors.size() != n) {
        colors.assign(n, engine::Color::white());
    }
    std::erase_if(triangles, [n](std::uint32_t index) { return index >= n; });
    triangles.resize(triangles.size() - triangles.size() % 3);
    // The box starts at the first vertex, not at the origin: vertices with x from 3 to 5 must give
    // a minimum of 3, not 0. An empty mesh gets a zero box.
    min_ = n > 0 ? vertices[0] : Vector3::zero();
    max_ = min_;
    for (const Vector3& v : vertices) {
        min_ = Vector3::Min(min_, v);
        max_ = Vector3::Max(max_, v);
    }
    // Raised on every call, even when nothing changed, so each Apply counts as a new version.
    ++revision_;
}

namespace {

// Triangles are wound clockwise seen from outside, as a left-handed view sees front faces.
void AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Taken before the corners are added, so the indices refer to this quad's own vertices. For a
    // second quad base is 4, giving triangles 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3& v : {a, b, c, d}) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back(normal);
    }
    for (const Vector2& t : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mesh.uv.push_back(t);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.triangles.push_back(base + i);
    }
}

// Each face brings its own four vertices, 24 in all instead of 8, because the three faces meeting
// at a corner need different normals and texture coordinates there.
std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    const float h = 0.5f;
    // Each face from its own outside: lower-left, upper-left, upper-right, lower-right.
    AddQuad(*mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    AddQuad(*mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(*mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(*mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(*mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(*mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    mesh->Apply();
    return mesh;
}

// A single quad, so the texture coordinates run 0 to 1 once over the whole plane, and vertex
// colours can vary only between its four corners.
std::shared_ptr<Mesh> Plane() {
    auto mesh = std::make_shared<Mesh>();
    AddQuad(*mesh, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
    mesh->Apply();
    return mesh;
}

std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    AddQuad(*mesh, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0},
            {0, 0, -1});
    mesh->Apply();
    return mesh;
}

// A grid of 13 rings with 21 vertices each. The last vertex of a ring repeats the first one's
// position with u = 1 instead of 0; without it the final segment would run the texture backwards
// from 0.95 to 0.
std::shared_ptr<Mesh> Sphere() {
    auto mesh = std::make_shared<Mesh>();
    constexpr int kRings = 12;
    constexpr int kSegments = 20;
    for (int r = 0; r <= kRings; ++r) {
        // Runs from the top pole (0) to the bottom pole (pi); ring 6 is the equator, where v is
        // 0.5.
        const float polar = engine::Mathf::PI * static_cast<float>(r) / kRings;
        for (int s = 0; s <= kSegments; ++s) {
            const float around = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
            const Vector3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                            std::sin(polar) * std::sin(around)};
            // `n` has length one, so it serves as the normal as well as the direction of the
            // vertex.
            mesh->vertices.push_back(n * 0.5f);
            mesh->normals.push_back(n);
            mesh->uv.push_back({static_cast<float>(s) / kSegments,
                                1 - static_cast<float>(r) / kRings});
        }
    }
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // `a` is the cell's upper vertex and `b` the one below it on the next ring. With 21
            // vertices per ring, r = 1 and s = 2 give a = 23 and b = 44. At the poles one of the
            // cell's two triangles has no area, as a whole ring shares one point there.
            const auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
            const auto b = a + kSegments + 1;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                mesh->triangles.push_back(i);
            }
        }
    }
    mesh->Apply();
    return mesh;
}

// Each of the 20 segments adds a wall quad and one triangle of each cap, with no vertices shared
// between segments.
std::shared_ptr<Mesh> Cylinder() {
    auto mesh = std::make_shared<Mesh>();
    constexpr int kSegments = 20;
    auto ring = [](int s) {
        const float around = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
        return Vector3{std::cos(around) * 0.5f, 0, std::sin(around) * 0.5f};
    };
    for (int s = 0; s < kSegments; ++s) {
        const Vector3 a = ring(s);
        const Vector3 b = ring(s + 1);
        // The direction to the middle of the segment. Both edges of the quad get it, so the wall
        // is shaded as flat facets rather than as a smooth curve.
        const Vector3 normal = ((a + b) * 0.5f).normalized();
        AddQuad(*mesh, a + Vector3{0, -1, 0}, a + Vector3{0, 1, 0}, b + Vector3{0, 1, 0},
                b + Vector3{0, -1, 0}, normal);
        for (float y : {1.0f, -1.0f}) {
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (const Vector3& v : {Vector3{0, y, 0}, a + Vector3{0, y, 0}, b + Vector3{0, y, 0}}) {
                mesh->vertices.push_back(v);
                mesh->normals.push_back({0, y, 0});
                // Maps the cap's disc into the texture, with the centre at (0.5, 0.5).
                mesh->uv.push_back({v.x + 0.5f, v.z + 0.5f});
            }
            // The bottom cap is seen from below, which mirrors the order of a and b, so its
            // winding is the reverse of the top's.
            if (y > 0) {
                mesh->triangles.insert(mesh->triangles.end(), {base, base + 2, base + 1});
            } else {
                mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2});
            }
        }
    }
    mesh->Apply();
    return mesh;
}

// Appends groups of N numbers to `out`: with N = 3, nine numbers make three vectors and ten are an
// error. A missing key succeeds and leaves `out` alone, so that Apply can supply defaults. After a
// failure `out` may hold the groups read so far.
template <class T, int N>
bool ReadArray(const nlohmann::json& json, const char* key, std::vector<T>& out,
               std::string& error) {
    if (!json.contains(key)) {
        return true;
    }
    const nlohmann::json& values = json[key];
    if (!values.is_array() || values.size() % N != 0) {
        error = std::string("\"") + key + "\" must be a flat array of " + std::to_string(N) +
                "-number groups";
        return false;
    }
    for (std::size_t i = 0; i < values.size(); i += N) {
        float f[N];
        for (int k = 0; k < N; ++k) {
            if (!values[i + k].is_number()) {
                error = std::string("\"") + key + "\" holds something that is not a number";
                return false;
            }
            f[k] = values[i + k].get<float>();
        }
        // Chosen at compile time, so each element type only has to accept its own number of
        // components.
        if constexpr (N == 2) {
            out.push_back({f[0], f[1]});
        } else if constexpr (N == 3) {
            out.push_back({f[0], f[1], f[2]});
        } else {
            out.push_back({f[0], f[1], f[2], f[3]});
        }
    }
    return true;
}

std::shared_ptr<Mesh> ReadMeshFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "no mesh file " + file.string();
        return nullptr;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // turns into an error message.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file.string() + " is not a JSON object";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<float> indices;
    // Reading stops at the first array that fails, so `error` describes that one. Vertices have to
    // be in place before the triangle indices are checked against them.
    if (!ReadArray<Vector3, 3>(json, "vertices", mesh->vertices, error) ||
        !ReadArray<Vector3, 3>(json, "normals", mesh->normals, error) ||
        !ReadArray<Vector2, 2>(json, "uv", mesh->uv, error) ||
        !ReadArray<engine::Color, 4>(json, "colors", mesh->colors, error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    // A file without triangles is accepted. The reference keeps the returned temporary alive
    // through the loop.
    const nlohmann::json& triangles = json.value("triangles", nlohmann::json::array());
    for (const nlohmann::json& index : triangles) {
        // The type test comes first, so negative and fractional numbers are rejected before
        // conversion. With four vertices, 3 is the highest index accepted.
        if (!index.is_number_unsigned() || index.get<std::size_t>() >= mesh->vertices.size()) {
            error = file.string() + ": a triangle index is not a vertex";
            return nullptr;
        }
        mesh->triangles.push_back(index.get<std::uint32_t>());
    }
    mesh->Apply();
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) {
    // All five shapes are built on the first call, whichever name is asked for, and later calls
    // share them.
    static const std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> primitives = {
        {"Cube", Cube()},         {"Sphere", Sphere()}, {"Cylinder", Cylinder()},
        {"Plane", Plane()},       {"Quad", Quad()}};
    auto it = primitives.find(name);
    return it != primitives.end() ? it->second : nullptr;
}

std::shared_ptr<const Mesh> Mesh::Find(std::string_view name) {
    // Primitives come first, so a mesh file named like one of them is not reached through Find.
    if (auto primitive = Primitive(name)) {
        return primitive;
    }
    RenderWorld& world = RenderWorld::Current();
    // The stored pointer may be null, from an earlier load that failed.
    if (auto it = world.meshes.find(name); it != world.meshes.end()) {
        return it->second;
    }
    std::string error;
    const auto file =
        engine::Engine::Current().resources().assetsDir() / (std::string(name) + ".json");
    std::shared_ptr<const Mesh> mesh = ReadMeshFile(file, error);
    if (!mesh) {
        engine::Console::LogError("Mesh '" + std::string(name) + "': " + error);
    }
    // A failed load is stored as well, so it is logged once and not retried while the entry stays
    // in this world.
    world.meshes.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace render

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ComponentRegistry;
}

namespace render {

class Mesh;

// One named way to deform a mesh: a dent. The vertices on the side the dent comes from are
// pushed in along `direction`, most on the struck face and less the deeper they lie, down to
// none at `reach` of the mesh's extent along the direction.
struct BlendTarget {
    std::string name;
    // Unit vector in the mesh's own axes: the way the struck vertices move. (0, 0, -1) dents the
    // front (+z) of the mesh toward its back.
    engine::Vector3 direction{0, 0, -1};
    // How far a vertex on the struck face moves at weight 100, as a share of the mesh's extent
    // along `direction`, so a target suits the mesh at any size.
    float depth = 0.1f;
    // How far into the mesh the dent goes, as a share (0..1] of its extent along `direction`.
    float reach = 0.33f;
};

// The blend targets of the mesh that the MeshRenderer on the same object draws, and this
// renderer's weight for each: 0 leaves the mesh as it is, 100 is the full target, and more
// goes further. Weights of several targets add up. A renderer draws Blended(its mesh) in place
// of the mesh: every vertex at Deform(vertex) of the mesh's own (undeformed) bounds.
class BlendShapes final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    std::vector<BlendTarget> targets;

    int blendShapeCount() const { return static_cast<int>(targets.size()); }
    // The index of the target with that name, or -1.
    int GetBlendShapeIndex(std::string_view name) const;
    // 0 for an index without a target.
    float GetBlendShapeWeight(int index) const;
    // An index without a target is reported and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    // Bumped whenever a weight changes.
    std::uint64_t revision() const { return revision_; }

    // Where a vertex of the mesh is drawn, for a mesh whose bounds have this centre and size.
    engine::Vector3 Deform(const engine::Vector3& vertex, const engine::Vector3& boundsCenter,
                           const engine::Vector3& boundsSize) const;

    // The mesh to draw for `base`: `base` itself while every weight is 0, else one deformed
    // copy of it (its normals found again) that this component keeps and updates in place when
    // a weight or the base changes, so its revision tells a renderer when to upload it again.
    std::shared_ptr<const Mesh> Blended(const std::shared_ptr<const Mesh>& base) const;

private:
    std::vector<float> weights_;
    std::uint64_t revision_ = 0;
    mutable std::shared_ptr<Mesh> blended_;
    mutable const Mesh* blendedFrom_ = nullptr;
    mutable std::uint64_t blendedFromRevision_ = 0;
    mutable std::uint64_t blendedAt_ = 0;
};

}  // namespace render

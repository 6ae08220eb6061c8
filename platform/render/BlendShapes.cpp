/*
 * Dents a mesh on the CPU by weighted targets. SetBlendShapeWeight stores a weight and bumps the
 * revision; Blended compares that revision and the base mesh's with those of its last result, and
 * only on a difference runs Deform over the vertices again. The base mesh is never written to.
 */
#include "platform/render/BlendShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"

namespace render {

void BlendShapes::Register(engine::ComponentRegistry& registry) {
    registry.RegisterStruct<BlendTarget>("BlendTarget")
        .Field("name", &BlendTarget::name)
        .Field("direction", &BlendTarget::direction)
        .Field("depth", &BlendTarget::depth)
        .Field("reach", &BlendTarget::reach);
    // Only the targets are registered as a field; weights are set at run time and start at 0.
    registry.Register<BlendShapes>("BlendShapes").Field("targets", &BlendShapes::targets);
}

int BlendShapes::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    // The weight array grows only when a weight is set, so it can be shorter than the target list;
    // a target not yet reached by it reads as 0.
    if (index < 0 || index >= static_cast<int>(weights_.size())) {
        return 0;
    }
    return weights_[static_cast<std::size_t>(index)];
}

void BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        engine::Console::LogError("BlendShapes on '" + gameObject().name() + "': no blend target " +
                                      std::to_string(index) + " (it has " +
                                      std::to_string(blendShapeCount()) + ")",
                                  this);
        return;
    }
    if (weights_.size() < targets.size()) {
        weights_.resize(targets.size(), 0.0f);
    }
    // Setting the same weight again leaves the revision alone, which spares a rebuild of the
    // deformed mesh.
    if (weights_[static_cast<std::size_t>(index)] != weight) {
        weights_[static_cast<std::size_t>(index)] = weight;
        ++revision_;
    }
}

engine::Vector3 BlendShapes::Deform(const engine::Vector3& vertex,
                                    const engine::Vector3& boundsCenter,
                                    const engine::Vector3& boundsSize) const {
    engine::Vector3 moved = vertex;
    // Measured from the original vertex, not from `moved`, so one target's push does not change
    // how strongly the next one acts.
    const engine::Vector3 fromCenter = vertex - boundsCenter;
    const std::size_t count = std::min(weights_.size(), targets.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float weight = weights_[i];
        const BlendTarget& target = targets[i];
        const engine::Vector3 push = target.direction.normalized();
        // A zero direction or reach would lead to a division by zero below, so such targets are
        // passed over.
        if (weight == 0 || push == engine::Vector3::zero() || target.reach <= 0) {
            continue;
        }
        // Half the length of the bounding box as seen along the push, which also holds for slanted
        // directions.
        const float halfExtent =
            0.5f * (std::fabs(push.x) * boundsSize.x + std::fabs(push.y) * boundsSize.y +
                    std::fabs(push.z) * boundsSize.z);
        if (halfExtent <= 0) {
            continue;
        }
        // 1 on the struck face, -1 on the far one.
        const float side = engine::Vector3::Dot(fromCenter, -push) / halfExtent;
        // `side` covers 2 units from face to face, hence the doubling. For a push of (0, 0, -1),
        // reach 0.33 and a box 2 deep centred on the origin, span is 0.66: a vertex at z = 1 has
        // share 1, at 0.67 a half, and from 0.34 down none. With depth 0.1 and weight 100 they
        // move 0.2, 0.1 and 0.
        const float span = 2 * std::min(target.reach, 1.0f);
        const float share = std::clamp((side - (1 - span)) / span, 0.0f, 1.0f);
        moved += push * (2 * halfExtent * target.depth * share * weight * 0.01f);
    }
    return moved;
}

std::shared_ptr<const Mesh> BlendShapes::Blended(const std::shared_ptr<const Mesh>& base) const {
    const bool bent = std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0; });
    if (base == nullptr || !bent) {
        return base;
    }
    // All three must match: the same base object, its contents unchanged, and the same weights.
    if (blended_ != nullptr && blendedFrom_ == base.get() &&
        blendedFromRevision_ == base->revision() && blendedAt_ == revision_) {
        return blended_;
    }
    if (blended_ == nullptr) {
        blended_ = std::make_shared<Mesh>();
    }
    // The arrays only, so the copy's own revision keeps counting up.
    Mesh& mesh = *blended_;
    mesh.vertices = base->vertices;
    mesh.uv = base->uv;
    mesh.colors = base->colors;
    mesh.triangles = base->triangles;
    // The base's normals do not fit the bent surface, so they are not copied.
    mesh.normals.clear();
    // The bounds come from the base, since those of the copy change as it is deformed.
    const engine::Vector3 center = base->boundsCenter();
    const engine::Vector3 size = base->boundsSize();
    for (engine::Vector3& vertex : mesh.vertices) {
        vertex = Deform(vertex, center, size);
    }
    mesh.Apply();
    blendedFrom_ = base.get();
    blendedFromRevision_ = base->revision();
    blendedAt_ = revision_;
    return blended_;
}

}  // namespace render

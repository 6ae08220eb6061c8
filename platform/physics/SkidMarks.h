#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace physics {

// Skid-mark trails as data for a renderer: a ring of sections, each joined to the section it
// continues. A wheel keeps the id AddSkidMark returned and hands it back with its next point.
class SkidMarks final : public engine::Behaviour {
public:
    struct Section {
        engine::Vector3 position;
        engine::Vector3 normal;
        // Across the mark, half a width to each side of `position`.
        engine::Vector3 left;
        engine::Vector3 right;
        float intensity = 0;  // 0..1
        int previous = -1;    // the section this one continues, or -1 where a strip starts
        std::uint64_t serial = 0;
    };

    float markWidth = 0.35f;
    // Points closer than this to the previous one of their strip are not added.
    float minDistance = 0.1f;
    int maxSections = 2048;

    // Continues the strip ending at `lastIndex` (-1 starts a new one) at `position`. Returns the
    // id to pass next time; an intensity of 0 or less ends the strip and returns -1.
    int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity,
                    int lastIndex);
    void SetMarkWidth(float width) { markWidth = width; }
    void Clear();

    const std::vector<Section>& sections() const { return sections_; }
    // Bumped on every change, so a renderer rebuilds its mesh only when needed.
    std::uint64_t revision() const { return serial_; }

private:
    void Unlink(int index);

    std::vector<Section> sections_;
    // The sections continuing each section, as a chain through nextFollower_ (-1 ends it), so
    // overwriting one in a full ring touches only its neighbours.
    std::vector<int> firstFollower_;
    std::vector<int> nextFollower_;
    int next_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace physics

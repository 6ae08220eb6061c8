#include "platform/physics/SkidMarks.h"

#include <algorithm>

namespace physics {

int SkidMarks::AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal,
                           float intensity, int lastIndex) {
    if (intensity <= 0 || maxSections <= 0) {
        return -1;
    }
    const Section* last = nullptr;
    if (lastIndex >= 0 && lastIndex < static_cast<int>(sections_.size())) {
        last = &sections_[lastIndex];
        if (engine::Vector3::Distance(last->position, position) < minDistance) {
            return lastIndex;
        }
    }
    Section section;
    section.position = position;
    section.normal = normal;
    section.intensity = std::min(intensity, 1.0f);
    section.serial = ++serial_;
    engine::Vector3 along =
        last != nullptr ? position - last->position : engine::Vector3::forward();
    engine::Vector3 across =
        engine::Vector3::Cross(along, normal).normalized() * (markWidth * 0.5f);
    section.left = position + across;
    section.right = position - across;
    const int index = next_;
    section.previous = last != nullptr && lastIndex != index ? lastIndex : -1;
    if (index < static_cast<int>(sections_.size())) {
        sections_[index] = section;
        // Sections that continued the one just overwritten now start their strips.
        for (Section& other : sections_) {
            if (other.previous == index && other.serial != section.serial) {
                other.previous = -1;
            }
        }
    } else {
        sections_.push_back(section);
    }
    next_ = (next_ + 1) % maxSections;
    return index;
}

void SkidMarks::Clear() {
    sections_.clear();
    next_ = 0;
    ++serial_;
}

}  // namespace physics

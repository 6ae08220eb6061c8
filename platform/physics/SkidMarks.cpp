/*
 * Builds skid-mark strips in a ring, overwriting the oldest slot once maxSections is reached.
 * AddSkidMark works out the new section, has Unlink detach the one it replaces, then stores it and
 * links it to its predecessor. The section and follower vectors share one index, so they must grow
 * and be cleared together.
 */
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
        // Measured from the last stored section, so small moves add up: at the default, 0.04 m is
        // refused but 0.11 m in total is taken.
        if (engine::Vector3::Distance(last->position, position) < minDistance) {
            return lastIndex;
        }
    }
    Section section;
    section.position = position;
    section.normal = normal;
    section.intensity = std::min(intensity, 1.0f);
    section.serial = ++serial_;
    // The first section of a strip has no direction yet, so the forward axis is used.
    engine::Vector3 along =
        last != nullptr ? position - last->position : engine::Vector3::forward();
    engine::Vector3 across =
        engine::Vector3::Cross(along, normal).normalized() * (markWidth * 0.5f);
    section.left = position + across;
    section.right = position - across;
    const int index = next_;
    // A section cannot continue the slot it is about to overwrite, as happens with maxSections at
    // 1, so it starts a strip.
    section.previous = last != nullptr && lastIndex != index ? lastIndex : -1;
    if (index < static_cast<int>(sections_.size())) {
        Unlink(index);
        sections_[index] = section;
    } else {
        sections_.push_back(section);
        firstFollower_.push_back(-1);
        nextFollower_.push_back(-1);
    }
    // Joins the front of the chain, and only after Unlink, which may have changed that same chain.
    if (section.previous >= 0) {
        nextFollower_[index] = firstFollower_[section.previous];
        firstFollower_[section.previous] = index;
    }
    next_ = (next_ + 1) % maxSections;
    return index;
}

// Before the section at `index` is overwritten: it no longer continues its previous one, and
// the sections that continued it now start their strips.
void SkidMarks::Unlink(int index) {
    if (const int previous = sections_[index].previous; previous >= 0) {
        // Holding the address of the link lets the head and the middle of the chain be handled
        // alike.
        int* link = &firstFollower_[previous];
        while (*link != index && *link >= 0) {
            link = &nextFollower_[*link];
        }
        if (*link == index) {
            *link = nextFollower_[index];
        }
    }
    for (int follower = firstFollower_[index]; follower >= 0;) {
        const int after = nextFollower_[follower];
        sections_[follower].previous = -1;
        nextFollower_[follower] = -1;
        follower = after;
    }
    firstFollower_[index] = -1;
    nextFollower_[index] = -1;
}

void SkidMarks::Clear() {
    sections_.clear();
    firstFollower_.clear();
    nextFollower_.clear();
    next_ = 0;
    // Counts on rather than restarting, so the emptied state also shows up as a new revision.
    ++serial_;
}

}  // namespace physics

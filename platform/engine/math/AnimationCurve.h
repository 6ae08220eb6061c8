#pragma once

#include <vector>

namespace engine {

// A point on a curve; the tangents are slopes (value per unit of time) on either side of it.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

// A piecewise cubic Hermite curve through keys sorted by time, held flat at the end values
// outside the keys. An infinite tangent on either side of a segment makes it a step that holds
// the left key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for an empty curve.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Inserts a key whose tangents follow its neighbours (the slope between them, or to the one
    // neighbour it has), leaving the other keys as they are. Returns its index, or -1 when a key
    // already sits at that time.
    int AddKey(float time, float value);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, so the value eases out of the start and into the end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

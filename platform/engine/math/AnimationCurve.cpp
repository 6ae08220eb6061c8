/*
 * Evaluates curves by finding the two keys around a time and blending their values and facing
 * tangents with cubic Hermite weights. The constructor sorts the keys and AddKey inserts in order,
 * which the binary searches depend on.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order given, so the later one governs from
    // that time on within the curve.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written so that a NaN time takes the first key rather than an empty search.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The end checks above guarantee a key on both sides, and k0.time <= time < k1.time keeps dt
    // above zero.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, EarlierThan);
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // Tested before the blend, where an infinite tangent times a zero weight would give NaN.
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = 3.0f * s2 - 2.0f * s3;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are multiplied by dt to fit s in 0..1. With
    // flat tangents from 0 to 10, s = 0.25 gives h01 = 0.15625 and a value of 1.5625.
    return h00 * k0.value + h01 * k1.value + (h10 * m0 + h11 * m1) * dt;
}

int AnimationCurve::AddKey(float time, float value) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), Keyframe{time}, EarlierThan);
    if (at != keys_.end() && at->time == time) {
        return -1;
    }
    Keyframe key{time, value};
    const bool hasPrev = at != keys_.begin();
    const bool hasNext = at != keys_.end();
    if (hasPrev || hasNext) {
        // At either end the new key stands in for the missing neighbour. Adding time 1 between
        // (0,0) and (2,4) gives slope 4 / 2 = 2, whatever the new value.
        const Keyframe& prev = hasPrev ? *(at - 1) : key;
        const Keyframe& next = hasNext ? *at : key;
        key.inTangent = key.outTangent = (next.value - prev.value) / (next.time - prev.time);
    }
    // Taken before the insert, which may invalidate the iterator.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero, so the slope falls back to 0.
    const float slope =
        timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    // Relies on Keyframe's tangents defaulting to 0.
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

}  // namespace engine

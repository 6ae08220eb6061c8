#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A scale pulse: each frame the object's scale is its rest scale times `animCurve` at a time
// that runs over `curveDuration` seconds and wraps. It follows game time (and so freezes while
// the game is paused) unless `useIndependentTime`, which counts real frame time instead.
class ScaleButton final : public engine::Behaviour {
public:
    engine::AnimationCurve animCurve;
    // Seconds.
    float curveDuration = 1.5f;
    float deltaStartTime = 0;
    bool useIndependentTime = false;
    float startTime = 0;
    bool awaked = false;

    void Enable();
    void Disable();
    void Reset();

    void Awake() override;
    void Update() override;

private:
    void SetUp();

    engine::Vector3 defaultScale_ = engine::Vector3::one();
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

// A wobble about the screen's z axis: each frame the object turns from its rest rotation by
// `angleZ` (degrees) at a time that runs over `curveDuration` and wraps, times
// `curveMultiplier`. It runs only while enabled; `Enable` starts it from the curve's start,
// `Disable` freezes the last pose and `Reset` puts the object back at rest.
class RotateButton final : public engine::Behaviour {
public:
    float curveMultiplier = 1;
    engine::AnimationCurve angleZ;
    // Seconds.
    float curveDuration = 1.5f;
    float deltaStartTime = 0;
    float speed = 1;
    bool useIndependentTime = false;
    float startTime = 0;
    // Plays the curve once, then stops on its last pose.
    bool playOnce = false;
    bool flipRotation = false;
    // The last angle taken from the curve, before `curveMultiplier`.
    float rotVal = 0;
    bool awaked = false;

    void Enable();
    void Disable();
    void Reset();
    void SwitchRotateDirection() { flipRotation = !flipRotation; }
    float rotateDirection() const { return flipRotation ? -1.0f : 1.0f; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetUp();
    void Apply(float t);

    engine::Quaternion restRotation_;
};

}  // namespace game

/*
 * Turns an object about z by a curve that repeats or plays once. Apply builds each pose from the
 * recorded rest rotation, so angles do not add up from frame to frame. Update picks the clock: a
 * counter advanced by frame time, or the global time, which keeps objects with equal settings in
 * step.
 */
#include "progression/widgets/RotateButton.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
// A time of 3.2 over 1.5 gives 0.2; a duration of zero gives 0, where fmod would give NaN.
float Wrap(float t, float duration) {
    return duration > 0 ? std::fmod(t, duration) : 0;
}
}  // namespace

void RotateButton::SetUp() {
    // Enable and Reset may come before Awake, so they call this too; recording twice could take a
    // turned pose for the rest rotation.
    if (awaked) {
        return;
    }
    awaked = true;
    restRotation_ = transform().localRotation();
}

void RotateButton::Awake() {
    SetUp();
}

void RotateButton::OnEnable() {
    startTime = 0;
}

void RotateButton::Apply(float t) {
    rotVal = angleZ.Evaluate(t) * rotateDirection();
    transform().SetLocalRotation(restRotation_ *
                                 engine::Quaternion::Euler({0, 0, rotVal * curveMultiplier}));
}

void RotateButton::Update() {
    if (playOnce) {
        Apply(Wrap(deltaStartTime + startTime, curveDuration));
        startTime += engine::Time::deltaTime() * speed;
        if (startTime >= curveDuration) {
            Disable();
        }
        return;
    }
    if (!useIndependentTime) {
        Apply(
            Wrap(deltaStartTime + static_cast<float>(engine::Time::time()) * speed, curveDuration));
        return;
    }
    Apply(Wrap(deltaStartTime + startTime, curveDuration));
    startTime += engine::Time::deltaTime() * speed;
}

void RotateButton::Enable() {
    SetUp();
    startTime = 0;
    SetEnabled(true);
}

void RotateButton::Disable() {
    startTime = 0;
    SetEnabled(false);
}

void RotateButton::Reset() {
    Disable();
    SetUp();
    transform().SetLocalRotation(restRotation_);
    rotVal = 0;
}

}  // namespace game

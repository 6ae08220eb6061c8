/*
 * Pulses an object's scale by multiplying a recorded rest scale with a curve value each frame. The
 * rest scale is taken once, by whichever of Awake, Enable and Reset comes first, so later calls do
 * not mistake a pulsed scale for it.
 */
#include "progression/widgets/ScaleButton.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
float Wrap(float t, float duration) {
    // A time of 4 over 1.5 gives 1; the check keeps a zero duration from turning the scale into
    // NaN.
    return duration > 0 ? std::fmod(t, duration) : 0;
}
}  // namespace

void ScaleButton::SetUp() {
    if (awaked) {
        return;
    }
    awaked = true;
    defaultScale_ = transform().localScale();
}

void ScaleButton::Awake() {
    SetUp();
}

void ScaleButton::Update() {
    float t = 0;
    if (useIndependentTime) {
        t = Wrap(deltaStartTime + startTime, curveDuration);
        startTime += engine::Time::unscaledDeltaTime();
    } else {
        t = Wrap(static_cast<float>(engine::Time::time()) + deltaStartTime, curveDuration);
    }
    transform().SetLocalScale(defaultScale_ * animCurve.Evaluate(t));
}

void ScaleButton::Enable() {
    SetUp();
    startTime = 0;
    SetEnabled(true);
}

void ScaleButton::Disable() {
    startTime = 0;
    SetEnabled(false);
}

void ScaleButton::Reset() {
    Disable();
    SetUp();
    transform().SetLocalScale(defaultScale_);
}

}  // namespace game

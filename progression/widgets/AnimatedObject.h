/*
 * Holds the settings and playback state of a curve-driven animation. The public curves and
 * multipliers are read anew for each pose, so a change shows on the next animated frame. The
 * private defaults are the base those curves work on, and are filled in once by SetUp. useAlpha
 * and useObjectState need to be set before that, since the canvas group and the graphics are
 * collected there.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui

namespace game {

// Plays position, rotation, scale, alpha and on/off curves over `animDuration`, forwards or
// backwards, on top of the pose the object had at set-up. A reverse always runs on game time;
// forwards runs on real time with `useIndependentTime`.
class AnimatedObject final : public engine::Behaviour {
public:
    engine::PersistentEvent OnAnimationStartEvent;
    engine::PersistentEvent OnAnimationEndEvent;
    // Raised only when a reverse starts from rest, not when a running forward play is turned
    // round.
    engine::PersistentEvent OnAnimationRevertStartEvent;
    engine::PersistentEvent OnAnimationRevertEndEvent;
    // Multiplies the frame time, so 2 plays an animDuration of 2 in one second.
    float speed = 1;
    // Scales position, rotation and scale, but not alpha or the on/off state.
    float globalCurveMultiplier = 1;
    bool showOnEnableDisable = false;
    bool startOnlyWhenNotPlaying = false;
    float animDuration = 2;
    float deltaStartTime = 0;
    // A looping animation does not reach the end events; it runs until stopped.
    bool loop = false;
    bool useIndependentTime = false;

    bool usePosition = false;
    bool useOppositePosition = false;
    // Position and rotation curves are added to the default pose, while scaleCurve multiplies it,
    // so a constant 0 means no change here but zero size there.
    engine::AnimationCurve xPositionCurveAdd = engine::AnimationCurve::Constant(0, 2, 0);
    engine::AnimationCurve yPositionCurveAdd = engine::AnimationCurve::Constant(0, 2, 0);
    float positionCurveMultiplier = 1;

    bool useRotation = false;
    bool useRotateX = false;
    bool useRotateY = false;
    bool useRotateZ = true;
    bool useOppositeRotation = false;
    engine::AnimationCurve rotationCurveAdd = engine::AnimationCurve::Constant(0, 2, 0);
    float rotationCurveMultiplier = 1;

    bool useScale = false;
    bool useOppositeScale = false;
    bool useScaleX = true;
    bool useScaleY = true;
    bool useScaleZ = true;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    float scaleCurveMultiplier = 1;

    bool useAlpha = false;
    bool useOppositeAlpha = false;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::EaseInOut(0, 0, 2, 1);
    float alphaCurveMultiplier = 1;

    bool useObjectState = false;
    engine::Handle<engine::GameObject> stateObject;
    // Values of 0.5 and above mean on, so these keys switch the object on between times 0.5 and
    // 0.51.
    engine::AnimationCurve stateCurve{{{0, 0}, {0.5f, 0}, {0.51f, 1}, {2, 1}}};

    void EnableForwards() { Enable(false); }
    void Enable(bool reverse);
    void EnableReverse() { Enable(true); }
    void Disable();
    void SetStartPosition();
    void SetEndPosition();

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float GlobalCurveMultiplier() const { return globalCurveMultiplier; }
    void SetGlobalCurveMultiplier(float value) { globalCurveMultiplier = value; }
    float DeltaStartTime() const { return deltaStartTime; }
    void SetDeltaStartTime(float value) { deltaStartTime = value; }
    // Returns the product with the global multiplier, while the setter stores only the own part:
    // setting 3 with a global multiplier of 2 reads back as 6.
    float PositionCurveMultiplier() const {
        return positionCurveMultiplier * globalCurveMultiplier;
    }
    void SetPositionCurveMultiplier(float value) { positionCurveMultiplier = value; }
    float RotationCurveMultiplier() const {
        return rotationCurveMultiplier * globalCurveMultiplier;
    }
    void SetRotationCurveMultiplier(float value) { rotationCurveMultiplier = value; }
    float ScaleCurveMultiplier() const { return scaleCurveMultiplier * globalCurveMultiplier; }
    void SetScaleCurveMultiplier(float value) { scaleCurveMultiplier = value; }
    float AlphaCurveMultiplier() const { return alphaCurveMultiplier; }
    void SetAlphaCurveMultiplier(float value) { alphaCurveMultiplier = value; }

    bool isAnimating() const { return isAnimating_; }
    bool isReversing() const { return isReversing_; }
    float animTime() const { return animTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUp();
    void ApplyPose(float t);
    void Stop();

    // Guards the defaults below against being captured a second time, from an already animated
    // pose.
    bool isReady_ = false;
    engine::Vector3 defaultPosition_;
    engine::Vector3 defaultEuler_;
    engine::Vector3 defaultScale_;
    engine::Handle<ui::CanvasGroup> alphaGroup_;
    std::vector<engine::Handle<ui::Graphic>> graphics_;
    int lastObjectState_ = -1;
    bool isAnimating_ = false;
    bool isReversing_ = false;
    bool wasReversing_ = false;
    // Time played since the start, already scaled by speed; it decides when a non-looping play
    // ends.
    float animTime_ = 0;
    // animTime_ plus the start offset, wrapped into the duration; a reverse counts it back from
    // the end.
    float animTimeFactor_ = 0;
};

}  // namespace game

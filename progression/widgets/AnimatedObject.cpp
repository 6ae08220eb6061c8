/*
 * Drives a transform, a canvas group and a set of graphics from curves sampled at one shared time.
 * Enable starts the clock, Update advances it and ApplyPose turns a time into a pose, while
 * SetStartPosition and SetEndPosition pose the object directly and raise no events. SetUp has to
 * come before any pose, so the entry points that play or pose call it first.
 */
#include "progression/widgets/AnimatedObject.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

using engine::Vector3;

void AnimatedObject::SetUp() {
    if (isReady_) {
        return;
    }
    isReady_ = true;
    if (const ui::RectTransform* rect = ui::RectTransform::Of(gameObject())) {
        rect->Settle();
    }
    // Read before the first ApplyPose: a later reading would already contain a curve offset, which
    // would then be counted twice.
    defaultPosition_ = transform().localPosition();
    defaultEuler_ = transform().localEulerAngles();
    defaultScale_ = transform().localScale();
    if (useAlpha) {
        ui::CanvasGroup* group = GetComponent<ui::CanvasGroup>();
        alphaGroup_ = group != nullptr ? group : gameObject().AddComponent<ui::CanvasGroup>();
    }
    if (useObjectState) {
        for (ui::Graphic* graphic : gameObject().GetComponentsInChildren<ui::Graphic>(true)) {
            graphics_.emplace_back(graphic);
        }
    }
    ApplyPose(0);
}

void AnimatedObject::ApplyPose(float t) {
    engine::Transform& own = transform();
    if (usePosition) {
        Vector3 offset{xPositionCurveAdd.Evaluate(t), yPositionCurveAdd.Evaluate(t), 0};
        // A curve value of 10 with multipliers 2 and 0.5 puts the object 10 units from its default
        // place, whatever the last frame's pose was.
        offset = offset * (positionCurveMultiplier * globalCurveMultiplier);
        if (useOppositePosition) {
            offset = -offset;
        }
        own.SetLocalPosition(
            {defaultPosition_.x + offset.x, defaultPosition_.y + offset.y, defaultPosition_.z});
    }
    if (useRotation) {
        float angle =
            rotationCurveAdd.Evaluate(t) * rotationCurveMultiplier * globalCurveMultiplier;
        if (useOppositeRotation) {
            angle = -angle;
        }
        own.SetLocalEulerAngles({defaultEuler_.x + (useRotateX ? angle : 0),
                                 defaultEuler_.y + (useRotateY ? angle : 0),
                                 defaultEuler_.z + (useRotateZ ? angle : 0)});
    }
    if (useScale) {
        float factor = scaleCurve.Evaluate(t) * scaleCurveMultiplier * globalCurveMultiplier;
        if (useOppositeScale) {
            factor = -factor;
        }
        own.SetLocalScale({useScaleX ? defaultScale_.x * factor : defaultScale_.x,
                           useScaleY ? defaultScale_.y * factor : defaultScale_.y,
                           useScaleZ ? defaultScale_.z * factor : defaultScale_.z});
    }
    if (useAlpha) {
        if (ui::CanvasGroup* group = alphaGroup_.get()) {
            const float a = alphaCurve.Evaluate(t);
            // The flip comes before the multiplier: a = 0.25 with multiplier 0.8 gives 0.6 when
            // opposite. The global multiplier plays no part here.
            group->alpha = alphaCurveMultiplier * (useOppositeAlpha ? 1 - a : a);
        }
    }
    if (useObjectState) {
        const int state = stateCurve.Evaluate(t) >= 0.5f ? 1 : 0;
        // Acts only on a change of state; the initial -1 matches neither state, so the first pose
        // always applies one.
        if (state != lastObjectState_) {
            lastObjectState_ = state;
            if (engine::GameObject* target = stateObject.get()) {
                target->SetActive(state == 1);
            }
            for (const auto& graphic : graphics_) {
                if (ui::Graphic* g = graphic.get()) {
                    g->SetEnabled(state == 1);
                }
            }
        }
    }
}

void AnimatedObject::Update() {
    if (!isAnimating_) {
        return;
    }
    const float frame = useIndependentTime && !isReversing_ ? engine::Time::unscaledDeltaTime()
                                                            : engine::Time::deltaTime();
    animTime_ += frame * speed;
    // The start offset shifts the pose but not the end: with duration 2, offset 0.5 and animTime_
    // 1.7, the factor is 2.2 mod 2 = 0.2. A zero duration skips fmod, which would give NaN.
    animTimeFactor_ = animDuration > 0 ? std::fmod(deltaStartTime + animTime_, animDuration) : 0;
    if (!loop && animTime_ >= animDuration) {
        // Cleared before the end event, so a listener can call Enable to play again; the return
        // below keeps that restart from being posed over.
        isAnimating_ = false;
        if (isReversing_) {
            ApplyPose(0);
            OnAnimationRevertEndEvent.Invoke();
        } else {
            // Uses the exact end time, because the wrapped factor is back near 0 by now.
            ApplyPose(animDuration);
            OnAnimationEndEvent.Invoke();
        }
        return;
    }
    ApplyPose(isReversing_ ? animDuration - animTimeFactor_ : animTimeFactor_);
}

void AnimatedObject::Enable(bool reverse) {
    SetUp();
    if (reverse) {
        // The flag outlives the end of a reverse, so another reverse is ignored until a forward
        // play or a jump to either end clears it.
        if (isReversing_) {
            return;
        }
        isReversing_ = wasReversing_ = true;
        if (isAnimating_) {
            // Turning round mid-play keeps the place: with duration 2, no start offset and factor
            // 0.5, the clock becomes 1.5 and the reverse pose is 2 - 1.5 = 0.5.
            animTime_ = animDuration - animTimeFactor_;
        } else {
            animTime_ = 0;
            isAnimating_ = true;
            OnAnimationRevertStartEvent.Invoke();
        }
        return;
    }
    if (startOnlyWhenNotPlaying && isAnimating_) {
        return;
    }
    // Has to be read before isReversing_ is cleared below.
    const bool continuesReverse = isAnimating_ && isReversing_;
    isReversing_ = false;
    if (continuesReverse) {
        animTime_ = animTimeFactor_;
    } else {
        animTime_ = 0;
        isAnimating_ = true;
    }
    OnAnimationStartEvent.Invoke();
    wasReversing_ = false;
}

// Freezes the object in its current pose; the clock and direction stay as they were.
void AnimatedObject::Stop() {
    isAnimating_ = false;
}

void AnimatedObject::Disable() {
    Stop();
}

void AnimatedObject::SetStartPosition() {
    SetUp();
    Stop();
    isReversing_ = wasReversing_ = false;
    animTime_ = 0;
    ApplyPose(0);
}

void AnimatedObject::SetEndPosition() {
    SetUp();
    Stop();
    isReversing_ = wasReversing_ = false;
    animTime_ = 0;
    ApplyPose(animDuration);
}

void AnimatedObject::OnEnable() {
    SetUp();
    if (showOnEnableDisable) {
        Enable(false);
    }
}

void AnimatedObject::OnDisable() {
    Stop();
}

}  // namespace game

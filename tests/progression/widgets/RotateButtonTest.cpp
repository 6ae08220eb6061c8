/*
 * Checks a curve-driven wobble by measuring how far it has turned from its rest rotation.
 * MakeWobble returns the component disabled, the test sets its fields, and Enable starts the
 * curve. The rest rotation is a single fixture field overwritten by MakeWobble, so Turned is right
 * just for the wobble made last.
 */
#include "progression/widgets/RotateButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using engine::Quaternion;
using game::RotateButton;

// A wobble whose curve climbs from 0 to 90 degrees over its one-second duration.
class RotateButtonTest : public progression_test::ProgressionFixture {
protected:
    RotateButton& MakeWobble() {
        engine::GameObject* object = engine::GameObject::Create("Wobble");
        // A rest pose of 10 degrees instead of 0 exposes a wobble that overwrites the rest
        // rotation instead of adding to it.
        object->transform().SetLocalEulerAngles({0, 0, 10});
        rest = object->transform().localRotation();
        auto* wobble = object->AddComponent<RotateButton>();
        wobble->angleZ = engine::AnimationCurve::Linear(0, 0, 1, 90);
        wobble->curveDuration = 1;
        wobble->SetEnabled(false);
        return *wobble;
    }

    // Degrees about z from the rest rotation.
    float Turned(const RotateButton& wobble) const {
        // Undoing the rest rotation first leaves the added turn: at rest 10 and a current angle of
        // 55, the offset is 45.
        const Quaternion offset = Quaternion::Inverse(rest) * wobble.transform().localRotation();
        float z = offset.eulerAngles().z;
        // Euler angles are read as 0 to 360, so a turn of -22.5 arrives as 337.5 and is folded
        // back to -22.5.
        return z > 180 ? z - 360 : z;
    }

    Quaternion rest;
};

TEST_F(RotateButtonTest, PlayingOnceStopsOnItsLastPoseAndResetGoesBackToRest) {
    RotateButton& wobble = MakeWobble();
    wobble.playOnce = true;
    wobble.Enable();
    RunFor(0.5);
    EXPECT_NEAR(Turned(wobble), 45, 3);
    RunFor(1);
    EXPECT_FALSE(wobble.enabled());
    // A bound of 80 accepts a last pose slightly short of the curve's end at 90, but not a return
    // to rest.
    EXPECT_GT(Turned(wobble), 80) << "the last pose stays";
    RunFor(0.5);
    EXPECT_GT(Turned(wobble), 80);
    wobble.Reset();
    EXPECT_NEAR(Turned(wobble), 0, 1e-3);
    EXPECT_EQ(wobble.rotVal, 0);
}

TEST_F(RotateButtonTest, ALoopFollowsGameTimeInItsDirectionAndStrength) {
    struct Case {
        const char* name;
        bool flip;
        float multiplier;
        float speed;
        float expected;  // degrees at game time 0.25 s into the curve
    };
    const Case cases[] = {
        {"plain", false, 1, 1, 22.5f},
        {"flipped", true, 1, 1, -22.5f},
        {"doubled", false, 2, 1, 45},
        {"twice_as_fast", false, 1, 2, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateButton& wobble = MakeWobble();
        wobble.flipRotation = c.flip;
        wobble.curveMultiplier = c.multiplier;
        wobble.speed = c.speed;
        // Starts the curve where game time stands, so the loop is read from a known point.
        const auto now = static_cast<float>(engine::Time::time());
        // Cancels the fraction of the scaled time already gone: at time 2.3 and speed 1 the offset
        // is 0.7, the sum is 3.0 and the loop begins at 0.
        wobble.deltaStartTime = 1 - std::fmod(now * c.speed, 1.0f);
        wobble.Enable();
        RunFor(0.25);
        // Recomputes the curve position from the game time actually reached, which allows the
        // tight 0.5 degree margin. The table value assumes exactly 0.25 s and gets a wider one; at
        // speed 2 the position is 0.5, hence 45 degrees.
        const float at = std::fmod(
            wobble.deltaStartTime + static_cast<float>(engine::Time::time()) * c.speed, 1.0f);
        EXPECT_NEAR(Turned(wobble), c.multiplier * (c.flip ? -90 : 90) * at, 0.5f);
        EXPECT_NEAR(Turned(wobble), c.expected, 2.5f);
        wobble.Reset();
    }
}

}  // namespace

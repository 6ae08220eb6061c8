/*
 * Exercises small visual components by putting them on fresh objects, running engine frames and
 * reading back the scale, rotation, image or active flag they change. Some tests set the time
 * scale to 0 to tell game time from real time; RunFor counts unscaled seconds, so it still ends
 * while game time stands still. The press test needs more scenery, a canvas and an event system,
 * because its component reacts to a held pointer.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/StandaloneInputModule.h"
#include "progression/widgets/ButtonBlink.h"
#include "progression/widgets/ButtonState.h"
#include "progression/widgets/PlatformActivator.h"
#include "progression/widgets/Rotate.h"
#include "progression/widgets/ScaleButton.h"
#include "progression/widgets/VideoContentEnabler.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/UiHarness.h"

namespace {

using engine::GameObject;

class ButtonEffectsTest : public progression_test::ProgressionFixture {
protected:
    // The harness drives frames through the fixture's own RunFrames, so pointer input and the test
    // share one engine and one clock.
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(ButtonEffectsTest, AScalePulseFreezesWithTheGameUnlessItKeepsItsOwnTime) {
    struct Case {
        bool useIndependentTime;
        bool pulses;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.useIndependentTime);
        auto* pulse = GameObject::Create("Pulse")->AddComponent<game::ScaleButton>();
        // At 0.5 on this curve the value is about 1.33, well short of its end at 1.5, so a pulse
        // that still has running time has room to move during the second half second.
        pulse->animCurve = engine::AnimationCurve::Linear(0, 1, 1.5f, 2);
        pulse->useIndependentTime = c.useIndependentTime;
        pulse->Enable();
        RunFor(0.5);
        engine::Time::SetTimeScale(0);
        // Read after the time scale drops to 0 with no frame in between, so the comparison covers
        // just the frozen stretch.
        const float before = pulse->transform().localScale().x;
        RunFor(0.5);
        EXPECT_EQ(pulse->transform().localScale().x != before, c.pulses);
        // The scale is engine-wide, so it goes back to 1 before the next case, whose first half
        // second is meant to run at normal speed.
        engine::Time::SetTimeScale(1);
        pulse->Reset();
        EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1) << "back to its rest scale";
    }
}

TEST_F(ButtonEffectsTest, APressedControlTakesItsDownLookUntilReleased) {
    GameObject* system = GameObject::Create("EventSystem");
    system->AddComponent<ui::EventSystem>();
    system->AddComponent<ui::StandaloneInputModule>();
    system->AddComponent<ui::BaseInput>();
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& rect = MakeStretched(canvas.gameObject(), "Control");
    rect.gameObject().AddComponent<ui::Image>();
    rect.gameObject().AddComponent<ui::Button>();
    GameObject* pressedMark = GameObject::Create("Pressed", &rect.transform());
    auto* look = rect.gameObject().AddComponent<game::ButtonState>();
    look->useScale = true;
    look->downScale = {0.9f, 0.9f, 1};
    look->downObjects.emplace_back(pressedMark);
    // The down objects were filled in after AddComponent, so the component is switched off and on
    // to make enabling act on them. The mark is a new, active object, and the check below sees it
    // hidden by that step alone, before a frame has run.
    look->SetEnabled(false);
    look->SetEnabled(true);
    EXPECT_FALSE(pressedMark->activeSelf()) << "up whenever enabled";
    RunFrames(1);
    ui.HoldPointer(true);
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 0.9f);
    EXPECT_TRUE(pressedMark->activeSelf());
    ui.HoldPointer(false);
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 1);
    EXPECT_FALSE(pressedMark->activeSelf());
}

TEST_F(ButtonEffectsTest, ASpinTurnsInRealTimeAndABlinkInGameTime) {
    auto* spin = GameObject::Create("Spin")->AddComponent<game::Rotate>();
    spin->rotateSpeed = {0, 0, 90};
    auto* blinkObject = GameObject::Create("Blink");
    auto* image = blinkObject->AddComponent<ui::Image>();
    blinkObject->AddComponent<game::ButtonBlink>();
    engine::Time::SetTimeScale(0);
    RunFor(1);
    // 90 degrees a second over one unscaled second gives 90, although the time scale is 0; the
    // margin of 1 degree covers a run that ends on a whole frame.
    EXPECT_NEAR(spin->transform().localEulerAngles().z, 90, 1);
    EXPECT_TRUE(image->enabled()) << "no game time has passed";
    engine::Time::SetTimeScale(1);
    // 0.8 s of game time falls in the hidden part of the blink, and 0.75 s more, 1.55 s in total,
    // in the next visible part. The paused second before counts towards neither.
    RunFor(0.8);
    EXPECT_FALSE(image->enabled());
    RunFor(0.75);
    EXPECT_TRUE(image->enabled());
}

TEST_F(ButtonEffectsTest, AVideoPlaceholderForNoVideoShowsTheContentAtOnceAndNeverPolls) {
    GameObject* placeholder = GameObject::Create("Loading");
    GameObject* content = GameObject::Create("Content");
    // Content starts hidden and the placeholder shown, the reverse of what is expected, so both
    // checks need a real switch.
    content->SetActive(false);
    auto* enabler = GameObject::Create("Enabler")->AddComponent<game::VideoContentEnabler>();
    enabler->videoContents.emplace_back(placeholder);
    enabler->hideWhenLoading.emplace_back(content);
    enabler->StartCheckingVideo();
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(enabler->checkingVideo);
}

TEST_F(ButtonEffectsTest, AnObjectMeantForOtherPlatformsIsGoneAfterTheFirstFrame) {
    struct Case {
        bool android;
        bool kept;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        GameObject* object = GameObject::Create("Switched");
        object->AddComponent<game::PlatformActivator>()->Android = c.android;
        // The object may be destroyed while frames run, so the test asks the handle, which turns
        // false then, and does not touch the raw pointer again.
        engine::Handle<GameObject> handle(object);
        RunFrames(2);
        EXPECT_EQ(bool(handle), c.kept) << "Android " << c.android;
    }
}

}  // namespace

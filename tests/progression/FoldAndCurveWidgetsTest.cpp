/*
 * Tests two animated widgets: a fold-out menu that slides its items out of a button, and an object
 * whose position, alpha and on/off state follow curves. The menu is judged by the local height of
 * its items, where 0 means unfolded, and the animated object by its position and the end events it
 * raised. Several tests stop the game's time scale to show that the motion goes on regardless.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/widgets/AnimatedObject.h"
#include "progression/widgets/GuiRectSwitcher.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using engine::Vector3;
using game::AnimatedObject;
using game::GuiRectAnim;
using game::GuiRectSwitcher;

class FoldAndCurveWidgetsTest : public progression_test::ProgressionFixture {};

TEST_F(FoldAndCurveWidgetsTest, AFoldOutMenuMeasuresItsSpacingAndFoldsOnlyVisibleItems) {
    GuiRectSwitcher* menu = nullptr;
    std::vector<GuiRectAnim*> items;
    std::vector<engine::GameObject*> slots;
    {
        // The batch holds back the wake-up calls until the block ends, so the switcher finds all
        // its items in place and slot 1 already inactive.
        engine::LifecycleBatch batch(engine());
        ui::Canvas& canvas = MakeCanvas();
        ui::RectTransform& column = MakeRect(canvas.gameObject(), "Menu", {200, 600});
        // Slots sit 120 apart, at 0, -120, -240 and -360. Each item rests at its slot's origin, so
        // its local y is simply how far it is folded away.
        for (int k = 0; k < 4; ++k) {
            ui::RectTransform& slot = MakeRect(column.gameObject(), "Slot" + std::to_string(k),
                                               {200, 100}, {0, -120.0f * static_cast<float>(k)});
            slots.push_back(&slot.gameObject());
            GuiRectAnim& item = MakeSlide(slot.gameObject(), "Item", {200, 100});
            item.myDirection = game::AnimDirection::custom;
            items.push_back(&item);
        }
        slots[1]->SetActive(false);
        menu = column.gameObject().AddComponent<GuiRectSwitcher>();
    }
    RunFrames(1);
    // Slot 1 is inactive; the spacing is still measured between the first two items' parents,
    // and each item waits folded one spacing further into the button than the one before.
    EXPECT_NEAR(menu->posShift.y, -120, 1e-3);
    EXPECT_FALSE(menu->toggleValue);
    // Before the first toggle every item counts, the inactive one included: item 0 waits one step
    // up and item 3 four steps, at 480.
    EXPECT_NEAR(items[0]->transform().localPosition().y, 120, 1e-3);
    EXPECT_NEAR(items[3]->transform().localPosition().y, 4 * 120, 1e-3);

    // The menu has to work while the game is paused, so everything from here on runs with scaled
    // time standing still.
    engine::Time::SetTimeScale(0);
    menu->SwitchToggle();
    EXPECT_FLOAT_EQ(items[0]->speed, 0.7f);
    // Opening counts only the visible items 0, 2 and 3, as steps one to three. Item 2 therefore
    // starts from 240 and not from 360, which its place in the full list would give.
    EXPECT_NEAR(items[2]->transform().localPosition().y, 2 * 120, 1e-3)
        << "the second visible item starts two steps up";
    EXPECT_NEAR(items[3]->transform().localPosition().y, 3 * 120, 1e-3);
    // Items further down move at a lower speed than the first one's 0.7.
    EXPECT_LT(items[2]->speed, 0.7f);
    RunFor(4);
    for (int k : {0, 2, 3}) {
        EXPECT_NEAR(items[k]->transform().localPosition().y, 0, 1e-3) << k;
    }
    menu->SwitchToggle();
    RunFor(4);
    EXPECT_NEAR(items[2]->transform().localPosition().y, 2 * 120, 1e-3) << "folds without gaps";
    EXPECT_NEAR(items[3]->transform().localPosition().y, 3 * 120, 1e-3);
}

class AnimatedObjectTest : public progression_test::ProgressionFixture {
protected:
    AnimatedObject& Make() {
        engine::LifecycleBatch batch(engine());
        engine::GameObject* object = engine::GameObject::Create("Spinner");
        auto* anim = object->AddComponent<AnimatedObject>();
        anim->usePosition = true;
        // The curve climbs from 0 to 100 in two seconds, so the object moves 50 units per second;
        // the expected positions below follow from that.
        anim->xPositionCurveAdd = engine::AnimationCurve::Linear(0, 0, 2, 100);
        anim->OnAnimationEndEvent.AddListener([this] { events.push_back("end"); });
        anim->OnAnimationRevertEndEvent.AddListener([this] { events.push_back("revertEnd"); });
        anim->OnAnimationRevertStartEvent.AddListener([this] { events.push_back("revertStart"); });
        return *anim;
    }
    std::vector<std::string> events;
};

TEST_F(AnimatedObjectTest, ReversingHalfWayReturnsAlongTheSamePath) {
    AnimatedObject& anim = Make();
    // The argument asks for the reverse direction, so false plays the curve forwards.
    anim.Enable(false);
    RunFor(1.0);
    const float halfWay = anim.transform().localPosition().x;
    EXPECT_NEAR(halfWay, 50, 1.0);
    anim.Enable(true);
    EXPECT_TRUE(anim.isReversing());
    RunFrames(1);
    EXPECT_LT(anim.transform().localPosition().x, halfWay);
    // Turning round must continue from the current spot: a single frame covers less than 2 units,
    // so a jump to either end of the path would be caught.
    EXPECT_GT(anim.transform().localPosition().x, halfWay - 2);
    RunFor(1.5);
    EXPECT_FALSE(anim.isAnimating());
    EXPECT_EQ(anim.transform().localPosition().x, 0);
    // The forward run was cut off before its end, so "end" is never raised; reversing part-way
    // raises no "revertStart" either.
    EXPECT_EQ(events, std::vector<std::string>{"revertEnd"});
}

TEST_F(AnimatedObjectTest, ALoopNeverEndsAndRealTimeRunsWhileTheGameIsStopped) {
    AnimatedObject& anim = Make();
    anim.loop = true;
    anim.useIndependentTime = true;
    engine::Time::SetTimeScale(0);
    anim.Enable(false);
    RunFor(5.5);
    EXPECT_TRUE(anim.isAnimating());
    // A lap lasts 2 s, so 5.5 s is two full laps and 1.5 s more: 1.5 x 50 = 75.
    EXPECT_NEAR(anim.transform().localPosition().x, 75, 2.0) << "1.5 s into the third lap";
    EXPECT_TRUE(events.empty());
    anim.Disable();
    // Jumps to the curve's last value. The animation is disabled first, so no running lap can move
    // the object away again.
    anim.SetEndPosition();
    EXPECT_FLOAT_EQ(anim.transform().localPosition().x, 100);
}

TEST_F(AnimatedObjectTest, AlphaAndOnOffCurvesDriveTheGroupAndGraphics) {
    AnimatedObject* anim = nullptr;
    ui::Image* image = nullptr;
    {
        engine::LifecycleBatch batch(engine());
        ui::Canvas& canvas = MakeCanvas();
        ui::RectTransform& rect = MakeRect(canvas.gameObject(), "Blink", {10, 10});
        image = rect.gameObject().AddComponent<ui::Image>();
        anim = rect.gameObject().AddComponent<AnimatedObject>();
        anim->useAlpha = true;
        anim->useObjectState = true;
    }
    // The test never adds a CanvasGroup; with useAlpha set before it wakes, the animated object
    // has to supply one itself.
    auto* group = anim->GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The curves are left at their defaults, which begin at 0 and end at 1: the object starts
    // transparent with its image off, and the end position reverses both.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(image->enabled());
    anim->SetEndPosition();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(image->enabled());
}

}  // namespace

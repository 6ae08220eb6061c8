/*
 * These tests drive the sliding widget and the fading image from code and read back positions,
 * alpha, flags and a log of events. A typical test builds a canvas and a widget, runs one frame so
 * that the widget can start, hides or shows it, and then advances the clock. Watch and Note write
 * into one shared log, so a comparison of that log checks the order of events and callbacks as
 * well as their number. Watch comes after the setup moves, because listeners added earlier would
 * log those too.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using engine::Vector3;
using game::AnimDirection;
using game::GuiRectAnim;

// The log belongs to the fixture object, and GoogleTest makes a new one for each test, so entries
// do not carry over from one test to the next.
class GuiRectAnimTest : public progression_test::ProgressionFixture {
protected:
    // Records the widget's events and its callbacks as they come.
    void Watch(GuiRectAnim& anim) {
        anim.OnShowStartEvent.AddListener([this] { log.push_back("showStart"); });
        anim.OnShowEndEvent.AddListener([this] { log.push_back("showEnd"); });
        anim.OnHideStartEvent.AddListener([this] { log.push_back("hideStart"); });
        anim.OnHideEndEvent.AddListener([this] { log.push_back("hideEnd"); });
    }
    // The returned function takes its own copy of the text but reaches the log through the
    // fixture, so it may run many frames after the call that received it.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    std::vector<std::string> log;
};

TEST_F(GuiRectAnimTest, HidePositionsClearTheScreenEdgeOnEachSide) {
    struct Case {
        AnimDirection direction;
        Vector3 offset;  // canvas 1080 x 1920, widget 400 x 200, margin 0.01
    };
    // The factor 0.51 is half a size plus the margin of 0.01. For up, 1920 x 0.51 + 200 x 0.51 =
    // 979.2 + 102 = 1081.2, so a widget whose home is y = 20 hides at y = 1101.2, and its opposite
    // exit lies at 20 - 1081.2 = -1061.2.
    const Case cases[] = {
        {AnimDirection::up, {0, 1920 * 0.51f + 200 * 0.51f, 0}},
        {AnimDirection::down, {0, -(1920 * 0.51f + 200 * 0.51f), 0}},
        {AnimDirection::right, {1080 * 0.51f + 400 * 0.51f, 0, 0}},
        {AnimDirection::left, {-(1080 * 0.51f + 400 * 0.51f), 0, 0}},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        GuiRectAnim& anim = MakeSlide(canvas.gameObject(), "Widget", {400, 200}, {10, 20});
        // Direction and exit option are set before HideImmediately, whose results the checks below
        // read.
        anim.myDirection = c.direction;
        anim.useOppositeExitDirection = true;
        anim.HideImmediately();
        EXPECT_NEAR(anim.hidePosLocal.x, 10 + c.offset.x, 1e-2);
        EXPECT_NEAR(anim.hidePosLocal.y, 20 + c.offset.y, 1e-2);
        EXPECT_NEAR(anim.oppositeHidePosLocal.x, 10 - c.offset.x, 1e-2);
        EXPECT_NEAR(anim.oppositeHidePosLocal.y, 20 - c.offset.y, 1e-2);
        EXPECT_EQ(anim.transform().localPosition(), anim.hidePosLocal);
    }
    EXPECT_EQ(GuiRectAnim::oppositeDirection(AnimDirection::up), AnimDirection::down);
    EXPECT_EQ(GuiRectAnim::oppositeDirection(AnimDirection::left), AnimDirection::right);
    // A custom direction has no mirror image and comes back unchanged.
    EXPECT_EQ(GuiRectAnim::oppositeDirection(AnimDirection::custom), AnimDirection::custom);
}

TEST_F(GuiRectAnimTest, SlidesInAndOutInRealTimeWhileTheGameIsStopped) {
    GuiRectAnim* built = nullptr;
    ui::Button* button = nullptr;
    {
        // Inside the batch the widget and its button are both added and the fields set before the
        // objects come alive together when the scope closes. The widget can therefore find a
        // button that was added after it.
        engine::LifecycleBatch batch(engine());
        ui::Canvas& canvas = MakeCanvas();
        built = &MakeSlide(canvas.gameObject(), "Widget");
        button = built->gameObject().AddComponent<ui::Button>();
        built->disableObjectOnHide = true;
    }
    GuiRectAnim& anim = *built;
    RunFrames(1);
    Watch(anim);
    // Home is read after the first frame and before Show moves anything.
    const Vector3 home = anim.showPosLocal;
    // With the time scale at zero, scaled time stands still, so the movement below can come only
    // from real time.
    engine::Time::SetTimeScale(0);

    anim.Show(Note("shown"));
    EXPECT_NE(anim.transform().localPosition(), home) << "the first show starts off screen";
    // The button is locked while its widget moves and is released on arrival, so a half-shown
    // control cannot be pressed.
    EXPECT_FALSE(button->interactable);
    RunFor(0.25);
    EXPECT_TRUE(anim.IsAnimating());
    RunFor(2);
    EXPECT_FALSE(anim.IsAnimating());
    EXPECT_EQ(anim.transform().localPosition(), home);
    EXPECT_TRUE(button->interactable);
    // The caller's callback runs between the start and end events, and the hide below keeps the
    // same order.
    EXPECT_EQ(log, (std::vector<std::string>{"showStart", "shown", "showEnd"}));

    log.clear();
    anim.Hide(Note("hidden"));
    RunFor(2.5);
    EXPECT_EQ(anim.transform().localPosition(), anim.hidePosLocal);
    // The object is switched off because disableObjectOnHide was set. The position check above
    // still works, since an inactive object keeps its transform.
    EXPECT_FALSE(anim.gameObject().activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"hideStart", "hidden", "hideEnd"}));
}

TEST_F(GuiRectAnimTest, TheMoveFactorGrowsToOneTwoSecondsAfterTheStartAtSpeedOneHalf) {
    ui::Canvas& canvas = MakeCanvas();
    GuiRectAnim& anim = MakeSlide(canvas.gameObject(), "Widget");
    anim.myDirection = AnimDirection::custom;
    // The custom direction takes its hidden place from this offset, 1000 units above home, which
    // makes the distance left equal to the y position.
    anim.EditHideDeltaPosition({0, 1000});
    // Without this the first Show would get special treatment, and the frame count below would not
    // start from a plain hidden state.
    anim.fixFirstShow = false;
    RunFrames(1);
    anim.HideImmediately();
    anim.Show();
    // The k-th frame after the start closes (k/60 x 0.5) of the distance left.
    float expected = 1000;
    for (int k = 1; k <= 30; ++k) {
        // The factor grows with the time since the start while the distance shrinks. Frame 1
        // closes 1/120 of 1000 and leaves 991.67; frame 2 closes 2/120 of that and leaves 975.14;
        // by frame 30 the factor is 0.25. It would reach one at frame 120, two seconds in.
        expected -= expected * (static_cast<float>(k) / 60.0f * 0.5f);
        RunFrames(1);
        ASSERT_NEAR(anim.transform().localPosition().y, expected, 1e-2) << "frame " << k;
    }
}

TEST_F(GuiRectAnimTest, ShowOnAShownWidgetCallsBackAtOnceWithoutEvents) {
    ui::Canvas& canvas = MakeCanvas();
    GuiRectAnim& anim = MakeSlide(canvas.gameObject(), "Widget");
    anim.fixFirstShow = false;
    RunFrames(1);
    anim.ShowImmediately();
    Watch(anim);
    // The widget already stands at home, so the callback runs inside this call; no frame is run
    // before the log is checked.
    anim.Show(Note("called"));
    EXPECT_EQ(log, std::vector<std::string>{"called"});
    EXPECT_FALSE(anim.IsAnimating());
}

TEST_F(GuiRectAnimTest, HideOnAnInactiveHiddenWidgetNeverCallsBack) {
    ui::Canvas& canvas = MakeCanvas();
    GuiRectAnim& anim = MakeSlide(canvas.gameObject(), "Widget");
    anim.disableObjectOnHide = true;
    RunFrames(1);
    anim.HideImmediately();
    ASSERT_FALSE(anim.gameObject().activeSelf());
    Watch(anim);
    anim.Hide(Note("hidden"));
    RunFor(3);
    // The start event fires even here, but the object is inactive and the move never finishes, so
    // neither the callback nor the end event follows.
    EXPECT_EQ(log, std::vector<std::string>{"hideStart"});
    anim.Show(Note("shown"));
    RunFor(3);
    // The next Show switches the object on again and runs to its end without releasing the earlier
    // "hidden" callback.
    EXPECT_EQ(log, (std::vector<std::string>{"hideStart", "showStart", "shown", "showEnd"}));
}

TEST_F(GuiRectAnimTest, AWidgetWithoutACanvasReportsItselfAndSwitchesOff) {
    support::ConsoleCapture console;
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    loose->AddComponent<ui::RectTransform>();
    loose->AddComponent<GuiRectAnim>();
    // The widget looks for its canvas as it is added, so the object is already off here without a
    // frame having run.
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_THAT(console.texts(), testing::ElementsAre(testing::HasSubstr("canvas==null Loose")));
}

TEST_F(GuiRectAnimTest, RelatedWidgetsAndObjectsFollowTheirLeader) {
    ui::Canvas& canvas = MakeCanvas();
    GuiRectAnim& leader = MakeSlide(canvas.gameObject(), "Leader");
    GuiRectAnim& follower = MakeSlide(canvas.gameObject(), "Follower");
    game::GuiImageAnim& dimmer = MakeFade(canvas.gameObject(), "Dimmer", {0, 0, 0, 0.5f});
    engine::GameObject* badge = engine::GameObject::Create("Badge", &canvas.transform());
    leader.relatedRectAnims.emplace_back(&follower);
    leader.relatedImageAnims.emplace_back(&dimmer);
    leader.relatedObjects.emplace_back(badge);
    RunFrames(1);
    // The leader passes its hide on in the same call: the badge goes inactive and both animations
    // have their show flag cleared before a frame runs.
    leader.HideImmediately();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(follower.show);
    EXPECT_FALSE(dimmer.show);
    leader.Show();
    RunFor(3);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(follower.transform().localPosition(), follower.showPosLocal);
    // The dimmer returns to the alpha it was built with, not to full opacity.
    EXPECT_FLOAT_EQ(dimmer.image->color.a, 0.5f);
}

TEST_F(GuiRectAnimTest, AFadeSnapsToItsTargetOnceWithinThreeHundredths) {
    ui::Canvas& canvas = MakeCanvas();
    game::GuiImageAnim& fade = MakeFade(canvas.gameObject(), "Dimmer", {0, 0, 0, 0.8f});
    RunFrames(1);
    engine::Time::SetTimeScale(0);
    fade.Hide();
    float previous = 0.8f;
    int frames = 0;
    // The image switching itself off marks the end of the fade. The limit of 600 frames turns a
    // fade that never ends into a failure instead of a hang.
    while (fade.image->enabled() && frames < 600) {
        RunFrames(1);
        ++frames;
        const float alpha = fade.image->color.a;
        ASSERT_LE(alpha, previous);
        // While the image is still enabled its alpha must be above zero, so reaching zero and
        // switching off have to happen in the same frame.
        if (fade.image->enabled()) {
            EXPECT_GT(alpha, 0.0f);
        }
        previous = alpha;
    }
    EXPECT_LT(frames, 600);
    // The comparison is exact, because the last step sets the target instead of approaching it.
    EXPECT_EQ(fade.image->color.a, 0.0f);
    fade.Show();
    RunFor(3);
    EXPECT_EQ(fade.image->color.a, 0.8f);
    fade.SetColor({1, 0, 0, 0.4f});
    EXPECT_EQ(fade.image->color, (engine::Color{1, 0, 0, 0.4f}));
    fade.HideImmediately();
    fade.SetColor({0, 1, 0, 0.6f});
    // A new colour on a hidden image changes red, green and blue at once but leaves the alpha at
    // zero, so recolouring cannot make it visible.
    EXPECT_EQ(fade.image->color, (engine::Color{0, 1, 0, 0}));
}

}  // namespace

/*
 * Drives toggles, scroll views and coordinate conversion on a test canvas of 1080 x 1920 units,
 * mostly through simulated pointer and key input. Input is queued on the input system or sent by
 * the harness, and frames must then run before the controls react. Tests that tap or drag
 * therefore create an event system first, while those that only set or read positions do without
 * one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiHarness.h"

namespace {

// Counts the frames in which the key goes down, so a key that is held counts once and a second
// press needs a release in between.
class BackKeyWatcher final : public engine::Behaviour {
public:
    void Update() override { presses += input::Input::GetKeyDown(input::KeyCode::Escape) ? 1 : 0; }
    int presses = 0;
};

class ControlsTest : public testing_support::EngineFixture {
protected:
    // The harness advances the engine through this callback, so its taps run frames of the same
    // fixture.
    support::UiHarness ui_{[this](int n) { RunFrames(n); }};
};

TEST_F(ControlsTest, AToggleFlipsOnEachTapAndShowsItsMark) {
    ui_test::MakeEventSystem();
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::Image& box = ui_test::MakeImage(canvas.gameObject(), "Sound", {200, 200});
    auto* toggle = box.gameObject().AddComponent<ui::Toggle>();
    ui::Image& mark = ui_test::MakeImage(box.gameObject(), "Mark", {100, 100});
    // The mark lies over the middle of the box, where the tap lands, and must not take the hit
    // itself.
    mark.raycastTarget = false;
    toggle->graphic = &mark;
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    int wired = 0;
    toggle->onToggled.AddListener([&] { ++wired; });
    RunFrames(1);
    EXPECT_TRUE(ui_.Tap("Canvas/Sound"));
    // A new toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark.enabled());
    EXPECT_TRUE(ui_.Tap("Canvas/Sound"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark.enabled());
    // Changes the state silently: both listeners must still have seen only the two taps.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_EQ(wired, 2);
}

TEST_F(ControlsTest, AScrollViewsNormalisedPositionRunsFromTheContentsBottomToItsTop) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::RectTransform& view = ui_test::MakeRect(canvas.gameObject(), "List", {400, 400});
    auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    ui::RectTransform& content =
        ui_test::MakeRect(view.gameObject(), "Content", {400, 1000}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    scroll->content = &content;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "starts at the top";
    struct Case {
        float normalised;
        float anchoredY;
    };
    // Content of 1000 in a view of 400 leaves 600 to scroll, and the offset is (1 - position) x
    // 600: a position of 0.25 gives 450.
    for (const Case c : {Case{0, 600}, Case{0.5f, 300}, Case{1, 0}, Case{0.25f, 450}}) {
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(content.anchoredPosition().y, c.anchoredY, 1e-3) << c.normalised;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalised, 1e-5);
    }
}

TEST_F(ControlsTest, DraggingAListScrollsItWithinItsEdgesInsteadOfClickingTheButtonUnder) {
    ui_test::MakeEventSystem();
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::Image& view = ui_test::MakeImage(canvas.gameObject(), "List", {400, 400});
    auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    ui::RectTransform& content =
        ui_test::MakeRect(view.gameObject(), "Content", {400, 1000}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    scroll->content = &content;
    std::vector<int> clicks(5, 0);
    // Each item is 180 high and centred 100 + 200i below the content's top, which leaves gaps of
    // 20. The view spans y 760 to 1160 on screen, so unscrolled the item centres are at 1060, 860
    // and so on downwards.
    for (int i = 0; i < 5; ++i) {
        ui::RectTransform& item = ui_test::MakeRect(
            content.gameObject(), "Car" + std::to_string(i), {400, 180},
            {0, -100.0f - 200.0f * static_cast<float>(i)}, {0.5f, 0.5f}, {0.5f, 1});
        item.gameObject().AddComponent<ui::Image>();
        item.gameObject().AddComponent<ui::Button>()->onClick.AddListener(
            [&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
    }
    RunFrames(1);
    // Moves in six steps with a frame after each, so the event system sees a gradual drag and not
    // one jump.
    const auto drag = [this](float fromY, float toY) {
        auto& input = input::InputSystem::Instance();
        input.PointerDown(0, {540, fromY});
        RunFrames(1);
        for (int step = 1; step <= 6; ++step) {
            input.PointerMove(0, {540, fromY + (toY - fromY) * static_cast<float>(step) / 6});
            RunFrames(1);
        }
        input.PointerUp(0, {540, toY});
        RunFrames(1);
    };
    drag(860, 1160);  // starts on the second car
    // The pointer travels 300 and the content follows by the full 300, so the distance covered
    // before the drag threshold is not lost.
    EXPECT_NEAR(content.anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    drag(800, 1800);
    EXPECT_NEAR(content.anchoredPosition().y, 600, 1e-3) << "stops at the last car";
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 0}));
    // Scrolled by 600, item i is centred at 1660 - 200i, which puts the last one (i = 4) at 860.
    ui_.TapAt({540, 860});
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 1}));
    // Item 3 is centred at 1060 and reaches down to 970, so both ends of this short move lie on
    // it.
    drag(1000, 995);  // under the drag threshold: still a tap
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(ControlsTest, ViewportPointsBecomeCanvasPositionsAroundTheCanvasCentre) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    const ui::RectTransform& rect = *canvas.rectTransform();
    const auto lowerLeft = ui::RectTransformUtility::ViewportToCanvasPosition(rect, {0, 0});
    EXPECT_EQ(lowerLeft, (engine::Vector2{-540, -960}));
    // (0.75 - 0.5) x 1080 is 270, and half the height is the centre line, hence 0.
    const auto point = ui::RectTransformUtility::ViewportToCanvasPosition(rect, {0.75f, 0.5f});
    EXPECT_EQ(point, (engine::Vector2{270, 0}));
}

TEST_F(ControlsTest, TheHarnessHoldsThePointerAndPressesTheBackKeyThroughRealInput) {
    ui_.HoldPointer(true);
    EXPECT_TRUE(input::Input::GetMouseButton(0));
    EXPECT_EQ(input::Input::mousePosition(), (engine::Vector2{540, 960}));
    RunFrames(3);
    EXPECT_TRUE(input::Input::GetMouseButton(0));
    ui_.HoldPointer(false);
    // The release is visible for one frame only, so it is read before any more frames run.
    EXPECT_TRUE(input::Input::GetMouseButtonUp(0));
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
    ui_.PressBack();
    ui_.PressBack();
    // Two counted presses show that the harness lets the key go between them.
    EXPECT_EQ(watcher->presses, 2);
    EXPECT_TRUE(input::Input::GetKeyUp(input::KeyCode::Escape));
}

}  // namespace

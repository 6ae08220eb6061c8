/*
 * Checks which object a pointer press reaches and when it turns into a click. Each test starts
 * with one event system and one canvas holding a centred button whose clicks are counted. Input
 * goes in through the harness or straight into the input system, and the event system handles it
 * as frames run, so a frame has to pass between a press, a move and a release.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiHarness.h"

namespace {

using engine::Vector2;

// One list shared by the three handlers keeps the order of the calls, which separate counters
// would lose.
class PointerRecorder final : public engine::Behaviour,
                              public ui::IPointerDownHandler,
                              public ui::IPointerUpHandler,
                              public ui::IPointerClickHandler {
public:
    void OnPointerDown(ui::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(ui::PointerEventData&) override { events.push_back("click"); }
    std::vector<std::string> events;
};

class EventSystemTest : public testing_support::EngineFixture {
protected:
    // Also called by hand in the middle of a test, so the click count is reset here and every
    // pointer is replaced. The closing frame lets the new objects take part before the first
    // input.
    void SetUp() override {
        EngineFixture::SetUp();
        clicks_ = 0;
        eventSystem_ = &ui_test::MakeEventSystem();
        canvas_ = &ui_test::MakeCanvas();
        button_ = &ui_test::MakeButton(canvas_->gameObject(), "Button", {300, 120}, {0, 0});
        button_->onClick.AddListener([this] { ++clicks_; });
        RunFrames(1);
    }

    support::UiHarness ui_{[this](int n) { RunFrames(n); }};
    engine::GameObject* eventSystem_ = nullptr;
    ui::Canvas* canvas_ = nullptr;
    ui::Button* button_ = nullptr;
    int clicks_ = 0;
    const Vector2 centre_{540, 960};
};

TEST_F(EventSystemTest, ATapOnAnUsableButtonClicksItOnce) {
    EXPECT_TRUE(ui_.Tap("Canvas/Button"));
    EXPECT_EQ(clicks_, 1);
    // The button is 300 x 120, so it reaches 150 and 60 from its centre: an offset of (149, 59)
    // still hits and 151 misses.
    ui_.TapAt({540 + 149, 960 + 59});
    EXPECT_EQ(clicks_, 2);
    ui_.TapAt({540 + 151, 960});
    EXPECT_EQ(clicks_, 2);
}

TEST_F(EventSystemTest, ATapOnADisabledOrCoveredButtonDoesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int expectedClicks;
    };
    // The lambdas read the fixture's members when they run, so they act on the objects of the
    // latest SetUp. The covering images fill the whole canvas and, as later siblings, lie in front
    // of the button.
    const std::vector<Case> cases = {
        {"not interactable", [this] { button_->interactable = false; }, 0},
        {"component disabled", [this] { button_->SetEnabled(false); }, 0},
        {"object inactive", [this] { button_->gameObject().SetActive(false); }, 0},
        {"group not interactable",
         [this] { canvas_->gameObject().AddComponent<ui::CanvasGroup>()->interactable = false; },
         0},
        {"covered by a later image",
         [this] {
             ui_test::MakeImage(canvas_->gameObject(), "Cover", {1080, 1920});
         },
         0},
        {"covered by an image that lets hits through",
         [this] {
             ui_test::MakeImage(canvas_->gameObject(), "Cover", {1080, 1920}).raycastTarget = false;
         },
         1},
        {"covered in a group that does not block",
         [this] {
             ui::Image& cover = ui_test::MakeImage(canvas_->gameObject(), "Cover", {1080, 1920});
             cover.gameObject().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
         },
         1},
        {"an earlier sibling image under it",
         [this] {
             ui_test::MakeImage(canvas_->gameObject(), "Under", {1080, 1920})
                 .transform()
                 .SetAsFirstSibling();
         },
         1},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so each case tears down first. The last case
        // stays set up for the framework's own TearDown.
        TearDown();
        SetUp();
        c.arrange();
        // Taps a bare position, because tapping by path refuses a button that cannot be used and
        // would send no input.
        ui_.TapAt(centre_);
        EXPECT_EQ(clicks_, c.expectedClicks) << c.name;
    }
}

TEST_F(EventSystemTest, HarnessRefusesControlsAPlayerCouldNotUse) {
    button_->interactable = false;
    EXPECT_FALSE(ui_.Tap("Canvas/Button"));
    EXPECT_FALSE(ui_.Tap("Canvas/Missing"));
    button_->interactable = true;
    // With no event system enabled, even a usable button counts as out of reach.
    eventSystem_->GetComponent<ui::EventSystem>()->SetEnabled(false);
    EXPECT_FALSE(ui_.Tap("Canvas/Button"));
    EXPECT_EQ(clicks_, 0);
}

TEST_F(EventSystemTest, HandlersSeeDownUpClickInOrderAndNoClickWhenReleasedElsewhere) {
    auto* recorder = button_->gameObject().AddComponent<PointerRecorder>();
    ui_.TapAt(centre_);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));
    recorder->events.clear();
    auto& input = input::InputSystem::Instance();
    input.PointerDown(0, centre_);
    RunFrames(1);
    // The button spans x 390 to 690, so (100, 100) is well outside it. The release still goes to
    // the object that was pressed, but without a click.
    input.PointerMove(0, {100, 100});
    RunFrames(1);
    input.PointerUp(0, {100, 100});
    RunFrames(1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, SwitchedOffTheEventSystemDropsTapsAndPressesThatAreDown) {
    auto* system = eventSystem_->GetComponent<ui::EventSystem>();
    system->SetEnabled(false);
    ui_.TapAt(centre_);
    EXPECT_EQ(clicks_, 0);
    system->SetEnabled(true);
    ui_.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);

    auto& input = input::InputSystem::Instance();
    // The press is made while the system is on and the release comes after it is on again, both
    // over the button. The one frame spent disabled is enough to forget the press.
    input.PointerDown(0, centre_);
    RunFrames(1);
    system->SetEnabled(false);
    RunFrames(1);
    system->SetEnabled(true);
    input.PointerUp(0, centre_);
    RunFrames(1);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(EventSystemTest, OnlyTheMostRecentlyEnabledEventSystemDispatches) {
    engine::GameObject& second = ui_test::MakeEventSystem();
    EXPECT_EQ(ui::EventSystem::current(), second.GetComponent<ui::EventSystem>());
    // Both systems are enabled here, and a count of one shows that the tap is not handled twice.
    ui_.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
    // Switching off the newer system hands dispatching back to the earlier one, without that one
    // being enabled again.
    second.GetComponent<ui::EventSystem>()->SetEnabled(false);
    EXPECT_EQ(ui::EventSystem::current(), eventSystem_->GetComponent<ui::EventSystem>());
    ui_.TapAt(centre_);
    EXPECT_EQ(clicks_, 2);
}

}  // namespace

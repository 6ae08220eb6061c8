/*
 * These tests cover small scene helpers: singletons tied to a scene, the pause helper, the input
 * switch and the short number format. The singleton tests write their own scene files into a
 * temporary folder and load them through the engine, so component lookup and button wiring run
 * from data as in the game. The remaining tests use the progression fixture and build what they
 * need in code. Events are gathered in vectors, so both their number and their order are checked.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/UiRegistration.h"
#include "progression/utils/ApplicationPauseHelper.h"
#include "progression/utils/EventSystemController.h"
#include "progression/utils/Extensions.h"
#include "progression/utils/SceneSingleton.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/UiHarness.h"

namespace {

// A minimal singleton whose tag tells one instance from another and also counts button calls.
class Probe final : public game::SceneSingleton<Probe> {
public:
    void Bump() { ++tag; }
    int tag = 0;
};

class SceneSingletonTest : public testing_support::EngineFixture {
protected:
    void Configure(engine::EngineOptions& options) override {
        // The folder is made on the first call and then reused. It belongs to this fixture object,
        // so each test works on its own copy.
        if (assets_.empty()) {
            assets_ = testing_support::MakeTempFolder("airtime-singleton");
            std::filesystem::create_directories(assets_ / "scenes");
            std::ofstream(assets_ / "scenes" / "Stage.json")
                << R"({"objects": [{"name": "First", "components": [{"type": "Probe", "tag": 1}]},
                                   {"name": "Second", "components": [{"type": "Probe", "tag": 2}]}]})";
            // The click names its target object, component and method as text. Probe has no tag
            // here and starts at zero, so the tag later equals the number of clicks.
            std::ofstream(assets_ / "scenes" / "Wired.json") << R"({"objects": [
                {"name": "EventSystem", "components": [{"type": "EventSystem"},
                                                       {"type": "StandaloneInputModule"}]},
                {"name": "Counter", "components": [{"type": "Probe"}]},
                {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                 "children": [{"name": "Go", "components": [
                     {"type": "RectTransform", "sizeDelta": [300, 100], "anchoredPosition": [0, -200]},
                     {"type": "Image"},
                     {"type": "Button", "onClick": [{"target": "Counter", "component": "Probe",
                                                     "method": "Bump"}]}]}]}]})";
        }
        options.assetsDir = assets_;
    }
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        ui::RegisterUiTypes(registry);
        // These names must match the scene data above: "Probe" as the type, "tag" as the field and
        // "Bump" as the method.
        registry.Register<Probe>("Probe").Field("tag", &Probe::tag).Method("Bump", &Probe::Bump);
    }
    void TearDown() override {
        // The engine is shut down first, while its asset folder still exists, and the files are
        // removed afterwards.
        EngineFixture::TearDown();
        std::filesystem::remove_all(assets_);
    }
    std::filesystem::path assets_;
};

TEST_F(SceneSingletonTest, TheFirstCreatedClaimsTheSlotAndAReloadFindsTheNewScenesObject) {
    ASSERT_TRUE(LoadScene("Stage"));
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    // Both objects in the scene carry a Probe. The one listed first wins, and the second does not
    // take the slot from it.
    EXPECT_EQ(first->tag, 1);
    EXPECT_TRUE(Probe::IsInstanceExists());
    ASSERT_TRUE(LoadScene("Stage"));
    Probe* reloaded = Probe::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(reloaded->tag, 1);
    EXPECT_EQ(Probe::Instance(), reloaded);
}

TEST_F(SceneSingletonTest, FoundOnFirstUseWhenNoneClaimedAndNeverReplacedWhileItLives) {
    auto* late = engine::GameObject::Create("Late");
    late->SetActive(false);
    late->AddComponent<Probe>()->tag = 7;
    // An inactive object is not found, and this failed lookup is not remembered: the next call
    // after switching the object on finds it.
    EXPECT_EQ(Probe::Instance(), nullptr);
    late->SetActive(true);
    EXPECT_EQ(Probe::Instance()->tag, 7);
    engine::GameObject::Create("Other")->AddComponent<Probe>()->tag = 8;
    EXPECT_EQ(Probe::Instance()->tag, 7);
    engine::Destroy(late);
    // The destruction is carried out by the frame. After it the slot is free, and the lookup moves
    // on to the remaining object with tag 8.
    RunFrames(1);
    EXPECT_EQ(Probe::Instance()->tag, 8);
    EXPECT_EQ(game::Singleton<std::vector<int>>::Instance().size(), 0u);
    game::Singleton<std::vector<int>>::Instance().push_back(1);
    // Instance gives back the same vector on the second call, so the pushed element is still
    // there.
    EXPECT_EQ(game::Singleton<std::vector<int>>::Instance().size(), 1u);
}

TEST_F(SceneSingletonTest, AButtonWiredInSceneDataCallsItsTargetWhenTapped) {
    ASSERT_TRUE(LoadScene("Wired"));
    support::UiHarness ui([this](int n) { RunFrames(n); });
    const ui::RectTransform* go = ui::RectTransform::Of(*support::UiHarness::Find("Canvas/Go"));
    // The canvas is 1080 x 1920 with its middle at (540, 960). The button sits 200 below it, which
    // gives (540, 760).
    EXPECT_EQ(ui::RectTransformUtility::ScreenCenter(*go), (engine::Vector2{540, 760}));
    EXPECT_TRUE(ui.Tap("Canvas/Go"));
    EXPECT_TRUE(ui.Tap("Canvas/Go"));
    EXPECT_EQ(Probe::Instance()->tag, 2);
}

class UtilsTest : public progression_test::ProgressionFixture {};

TEST_F(UtilsTest, PauseAndFocusFoldIntoOneEventPerChange) {
    engine::GameObject::Create("Pause")->AddComponent<game::ApplicationPauseHelper>();
    std::vector<bool> events;
    auto connection = game::ApplicationPauseHelper::ApplicationPausedEvent().Connect(
        [&](bool p) { events.push_back(p); });
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    EXPECT_TRUE(game::ApplicationPauseHelper::IsApplicationPaused());
    engine().SendApplicationFocus(true);
    engine().SendApplicationPause(false);
    // Losing focus and pausing both mean paused, so four signals give two events. The check comes
    // after all four and does not fix which signal of a pair raises the event.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_FALSE(game::ApplicationPauseHelper::IsApplicationPaused());
}

TEST_F(UtilsTest, TheInputSwitchTurnsTheEventSystemOffAndOnAndSaysSo) {
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<ui::EventSystem>();
    system->AddComponent<ui::StandaloneInputModule>();
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& rect = MakeRect(canvas.gameObject(), "Button", {200, 200});
    rect.gameObject().AddComponent<ui::Image>();
    int clicks = 0;
    rect.gameObject().AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
    RunFrames(1);

    // Nothing in this test adds a controller. The first Instance call creates it on the event
    // system's object, and the later call must return the same one.
    game::EventSystemController* controller = game::EventSystemController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(&controller->gameObject(), system) << "added to the event system's object";
    EXPECT_EQ(game::EventSystemController::Instance(), controller);
    std::vector<bool> states;
    auto connection =
        controller->EventSystemStateChanged.Connect([&](bool s) { states.push_back(s); });
    support::UiHarness ui([this](int n) { RunFrames(n); });
    controller->SetEventSystem(false);
    EXPECT_FALSE(system->GetComponent<ui::StandaloneInputModule>()->enabled());
    // This raw tap lands on the middle of the button without asking whether it can be pressed, so
    // it shows that input itself is off. The tap by path below is refused outright.
    ui.TapAt({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.Tap("Canvas/Button"));
    controller->SetEventSystem(true);
    EXPECT_TRUE(ui.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(UtilsTest, KiloFormatShortensLargeAmounts) {
    // The grouping comma in "9,999" depends on the locale, so it is fixed here instead of taken
    // from the machine.
    device::StandIn<device::LinuxLocale>().SetLocale("en_US.UTF-8");
    // Shortening starts at 10000. Below 100 units two decimals are kept, from there on one, and
    // trailing zeros are dropped: 12340 gives 12.34K and 123456 gives 123.5K. Rounding can reach
    // the next whole number, as 99999 is 99.999K and prints as 100K.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {9999, "9,999"}, {10000, "10K"},        {12340, "12.34K"},
        {20000, "20K"},     {99999, "100K"}, {123456, "123.5K"},    {100000, "100K"},
        {1234567, "1.23M"}, {1000000, "1M"}, {123456789, "123.5M"}, {-5, "-5"},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(game::Extensions::KiloFormat(n), expected) << n;
    }
}

}  // namespace

/*
 * Checks who may see the debug panel and what its flags do, first in the whole main scene and then
 * with a DebugEnabler on its own. The remote value "_GAME_DEBUG", or the scene's default when none
 * can be read, decides debug mode once per scene, after the binding has announced its
 * initialization. The flags behind the toggles live in DebugController for the whole process and
 * keep acting on levels, cars, coins and the head-up display even when the panel is hidden. Since
 * that state outlasts a scene, a test that imitates a new process has to reset it explicitly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/debug/DebugEnabler.h"
#include "progression/debug/DebugValueChecker.h"
#include "tests/monetization/BindingFixture.h"
#include "tests/progression/debug/DebugProcess.h"
#include "tests/support/UiHarness.h"

namespace {

using game::DebugController;
using game::DebugValueType;

constexpr const char* kPanel = "Canvas/DebugPanel";
constexpr const char* kMarketing = "Canvas/DebugPanel/Marketing";
constexpr const char* kHud = "Canvas/DebugPanel/Hud";
constexpr const char* kTeleport = "Canvas/DebugPanel/Teleport";
constexpr const char* kCoins = "Canvas/DebugPanel/Coins";

// The order is marketing, head-up display, teleport. Toggles() uses the same one, so the two lists
// can be compared directly.
std::vector<bool> Flags() {
    return {DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD),
            DebugController::GetDebugValue(DebugValueType::HUD_ENABLED),
            DebugController::GetDebugValue(DebugValueType::TELEPORT_ENABLED)};
}

// The main scene with the framework, the kit and the remote values as the game starts them;
// each test scripts the remote table before `OpenMain`.
class DebugPanelTest : public monetization_test::BindingFixture {
protected:
    void OpenWithRemote(game::RemoteValueController::Values values, bool fetchSucceeds = true) {
        ScriptFillingKit();
        ScriptFetches({fetchSucceeds}, std::move(values));
        OpenMain();
    }

    // The flags as the panel's toggles show them.
    static std::vector<bool> Toggles() {
        std::vector<bool> shown;
        // This order must match Flags(), or comparisons between flags and toggles would mix up
        // different switches.
        for (const char* path : {kMarketing, kHud, kTeleport}) {
            shown.push_back(support::UiHarness::Find(path)->GetComponent<ui::Toggle>()->isOn());
        }
        return shown;
    }

    // The harness gets its frames from the fixture's RunFrames(), so both advance the same engine.
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(DebugPanelTest, OnlyTheRemoteSwitchShowsThePanelAndTurnsDebugModeOn) {
    struct Case {
        const char* name;
        const char* remote;  // null: the key is absent
        bool fetchSucceeds;
        bool debug;
    };
    // The remote text is trimmed and compared without regard to letter case, and only "true"
    // switches debug mode on; "1" does not. In the last row the scripted "true" never arrives
    // because the fetch fails, so the scene's default, which is off, decides.
    const Case cases[] = {
        {"absent", nullptr, true, false},
        {"true", "true", true, true},
        {"any letter case, blanks around", " TRUE ", true, true},
        {"false", "false", true, false},
        {"not a bool", "1", true, false},
        {"a failed fetch decides with the scene's default", "true", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one test and therefore one process. The scene, the monetization state,
        // the debug flags and the framework each have to be reset, or a row would start with what
        // the last one left behind.
        Restart();
        monetization_test::ResetMonetizationProcess();
        debug_test::ResetDebugProcess();
        framework::Core::Reset();
        game::RemoteValueController::Values values;
        if (c.remote != nullptr) {
            values["_GAME_DEBUG"] = c.remote;
        }
        ScriptFillingKit();
        ScriptFetches({c.fetchSucceeds}, values);
        app::InstallFrameworkBootstrap(engine());
        // The scene is loaded directly so that the checks below run before the fetch result
        // arrives. They would prove nothing after RunFor(2).
        ASSERT_TRUE(LoadScene("Main"));
        EXPECT_FALSE(ui.IsActive(kPanel)) << "hidden until the fetch result";
        EXPECT_FALSE(DebugController::IsDebugEnabled);
        RunFor(2);
        ASSERT_EQ(initializations, 1) << "the fetch result came";
        EXPECT_EQ(ui.IsActive(kPanel), c.debug);
        EXPECT_EQ(DebugController::IsDebugEnabled, c.debug);
        EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false})) << "the panel's defaults";
        EXPECT_EQ(Toggles(), Flags());
        EXPECT_EQ(game::NewCarCounterManager::Instance()->timeIntervalForNewCar(),
                  c.debug ? 60 : 43200)
            << "debug mode shortens the car timer";
        // Shuts the framework down before the next row resets it, and clears the counter so that
        // each row again expects exactly one initialization.
        framework::Core::Deinitialize();
        initializations = 0;
    }
}

TEST_F(DebugPanelTest, EachControlChangesWhatItSays) {
    // The balance is read at start-up, so it has to be stored before the scene opens. The later
    // figures build on it: 500 doubled is 1000, and the coins button adds 10000 to make 11000.
    engine::Settings().SetString("coinsValueString", "500");
    game::GameManager::SetAttemptsCounter(1);
    OpenWithRemote({{"_GAME_DEBUG", "true"}});
    ASSERT_TRUE(ui.IsActive(kPanel));
    game::NewCarCounterManager& cars = *game::NewCarCounterManager::Instance();
    game::LevelSelectController& levels = *game::LevelSelectController::Instance();
    const int lastLevel = static_cast<int>(levels.LevelParameters().size()) - 1;
    const int lastCar = static_cast<int>(cars.carParameters.size()) - 1;
    // These three checks fix the starting point: without them, the unlocks found after the
    // marketing tap could have been there all along.
    ASSERT_FALSE(levels.IsLevelUnlocked(lastLevel));
    ASSERT_FALSE(cars.IsCarUnlocked(1));
    ASSERT_TRUE(cars.AnyCarIsWaitingForUnlock());

    // The teleport flag acts only through the objects bound to it.
    engine::GameObject* teleportControl = engine::GameObject::Create("TeleportControl");
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<game::DebugValueChecker>();
    checker->debugValue = DebugValueType::TELEPORT_ENABLED;
    checker->objects = {teleportControl};
    int enabled = 0;
    int disabled = 0;
    checker->EnableEvent.AddListener([&] { ++enabled; });
    checker->DisableEvent.AddListener([&] { ++disabled; });
    // Switching on and off again raises each event exactly once, and the bound object is activated
    // and deactivated along with the flag.
    ASSERT_TRUE(ui.Tap(kTeleport));
    EXPECT_TRUE(DebugController::GetDebugValue(DebugValueType::TELEPORT_ENABLED));
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(teleportControl->activeSelf());
    ASSERT_TRUE(ui.Tap(kTeleport));
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(teleportControl->activeSelf());

    // Marketing takes effect at once, with no reload, and stays on for the rest of the test. The
    // doubling below depends on that.
    ASSERT_TRUE(ui.Tap(kMarketing));
    EXPECT_TRUE(levels.IsLevelUnlocked(lastLevel)) << "every level";
    for (int car = 0; car <= lastCar; ++car) {
        EXPECT_TRUE(cars.IsCarUnlocked(car)) << "car " << car;
    }
    EXPECT_FALSE(cars.AnyCarIsWaitingForUnlock());
    game::CoinsManager& coins = *game::CoinsManager::Instance();
    coins.DoubleCoins();
    EXPECT_EQ(coins.coinValueFast, 1000u) << "doubling works in a marketing build";

    ASSERT_TRUE(ui.Tap(kCoins));
    EXPECT_EQ(coins.coinValueFast, 11000u);
    EXPECT_EQ(engine::Settings().GetString("coinsValueString"), "11000") << "saved at once";

    // The head-up display: its dynamic canvas goes at once and stays off through a run.
    ASSERT_TRUE(ui.IsActive("Canvas-Dynamic"));
    ASSERT_TRUE(ui.Tap(kHud));
    EXPECT_FALSE(DebugController::GetDebugValue(DebugValueType::HUD_ENABLED));
    EXPECT_FALSE(ui.IsActive("Canvas-Dynamic"));
    ASSERT_TRUE(ui.Tap(kHud));
    EXPECT_TRUE(ui.IsActive("Canvas-Dynamic"));
    // Leaves the display off before the run starts, so the last check can show that starting a run
    // does not bring the canvas back.
    ASSERT_TRUE(ui.Tap(kHud));
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ASSERT_TRUE(game::GameManager::inGameplay);
    RunFor(1);
    EXPECT_FALSE(ui.IsActive("Canvas-Dynamic"));
}

TEST_F(DebugPanelTest, FlagsLastForTheProcessAndAreNeverStored) {
    OpenWithRemote({{"_GAME_DEBUG", "true"}});
    ASSERT_TRUE(ui.Tap(kMarketing));
    ASSERT_TRUE(ui.Tap(kHud));
    // Marketing was switched on and the head-up display off, both away from their defaults, so a
    // silent reset to the defaults could not go unnoticed. Teleport was not touched.
    const std::vector<bool> set = {true, false, false};
    ASSERT_EQ(Flags(), set);

    // Debug mode switched off remotely: the panel goes, the flags stay and still act.
    game::ScriptedRemoteConfig::Script().SetLoaded({{"_GAME_DEBUG", "false"}});
    ReloadMain();
    EXPECT_FALSE(DebugController::IsDebugEnabled);
    EXPECT_FALSE(ui.IsActive(kPanel));
    EXPECT_EQ(Flags(), set);
    EXPECT_EQ(Toggles(), set) << "the toggles show the flags";
    // The level is open only through the surviving marketing flag: after the new process below,
    // the same level is locked again.
    EXPECT_TRUE(game::LevelSelectController::Instance()->IsLevelUnlocked(2));
    EXPECT_FALSE(ui.IsActive("Canvas-Dynamic"));

    game::ScriptedRemoteConfig::Script().SetLoaded({{"_GAME_DEBUG", "true"}});
    ReloadMain();
    EXPECT_TRUE(DebugController::IsDebugEnabled);
    // Turning debug mode back on must not put the flags back to the panel's defaults.
    EXPECT_EQ(Flags(), set);

    // A new process on the same device starts from the panel's defaults again.
    framework::Core::Deinitialize();
    framework::Core::Reset();
    Restart();
    monetization_test::ResetMonetizationProcess();
    debug_test::ResetDebugProcess();
    initializations = 0;
    OpenWithRemote({});
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(game::LevelSelectController::Instance()->IsLevelUnlocked(2));
}

// The panel on its own, without the binding: the decision waits for the binding's
// announcement and is taken once per scene.
class DebugEnablerTest : public progression_test::EconomyFixture {};

TEST_F(DebugEnablerTest, TheSceneDefaultDecidesWhenNoRemoteValueCanBeRead) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    auto* enabler = engine::GameObject::Create("Debug")->AddComponent<game::DebugEnabler>();
    enabler->debugPanel = panel;
    enabler->defaultDebugEnabled = true;
    // The opposite of the built-in defaults {false, true, false} in all three places, so the flags
    // seen after the first frame can only have come from the scene. The fields must be filled in
    // before that frame, as the set-up reads them then.
    enabler->defaultToggleValues = {true, false, true};
    std::vector<bool> states;
    auto stateChanged = DebugController::DebugStateChangedEvent.Connect(
        [&](bool enabled) { states.push_back(enabled); });
    RunFrames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(DebugController::IsDebugEnabled) << "not before the binding announces itself";
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, true})) << "the scene's defaults";

    // Raised by hand in place of the binding. No remote value is available at this point, so
    // defaultDebugEnabled decides.
    game::LVPluginsBinding::InitializationEvent.Raise();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(DebugController::IsDebugEnabled);
    EXPECT_EQ(game::DebugEnabler::DefaultDebugEnabled(), true);

    // This value would switch debug mode off if the second announcement led to a new decision.
    monetization_test::SetRemoteValues({{"_GAME_DEBUG", "false"}});
    game::LVPluginsBinding::InitializationEvent.Raise();
    EXPECT_TRUE(DebugController::IsDebugEnabled) << "decided once per scene";
    // The false comes from the set-up and the true from the first announcement; the second one
    // adds nothing.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(DebugEnablerTest, OnlyTheFirstSetUpOfAProcessTakesDefaults) {
    std::vector<std::pair<DebugValueType, bool>> changes;
    auto changed = DebugController::DebugValueChangedEvent.Connect(
        [&](DebugValueType type, bool value) { changes.emplace_back(type, value); });
    const DebugController::Flags first = {true, true, true};
    const DebugController::Flags later = {false, false, false};
    DebugController::Init(&first);
    DebugController::SetDebugValue(DebugValueType::HUD_ENABLED, false);
    DebugController::SetDebugValue(DebugValueType::HUD_ENABLED, false);
    // LENGTH is the bound of the enumeration and not a flag: setting it is ignored and reading it
    // gives false.
    DebugController::SetDebugValue(DebugValueType::LENGTH, true);
    EXPECT_FALSE(DebugController::GetDebugValue(DebugValueType::LENGTH));
    // Debug mode is switched on here so that the second Init() has something to switch off.
    DebugController::ChangeDebugState(true);
    // Drops what the first Init() and the setters announced, leaving only the second Init() to be
    // checked.
    changes.clear();

    // The later defaults are ignored and the flags stay at true, false, true. Init() still
    // announces each one, changed or not, so listeners of a new scene can take over the current
    // values.
    DebugController::Init(&later);
    EXPECT_FALSE(DebugController::IsDebugEnabled) << "each scene decides debug mode again";
    using Change = std::pair<DebugValueType, bool>;
    EXPECT_EQ(changes, (std::vector<Change>{{DebugValueType::MARKETING_BUILD, true},
                                            {DebugValueType::HUD_ENABLED, false},
                                            {DebugValueType::TELEPORT_ENABLED, true}}))
        << "the flags kept, each announced once";

    // Without this reset the next Init() would count as a later one and keep the old flags, and
    // the built-in defaults would never be used.
    debug_test::ResetDebugProcess();
    DebugController::Init(nullptr);
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false})) << "the built-in defaults";
}

}  // namespace

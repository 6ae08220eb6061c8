/*
 * The tests bring the game to a named screen, list the controls that a tap can reach, and check
 * that each is wired and does what it should. Reach leads to the screen, ReachableControls lists
 * its controls by path, and ExpectedEffect turns a path into a condition to test after the tap.
 * The tables near the end drive three parameterized suites: one per screen, one per control and
 * one for the back key. An effect remembers the state before the tap, so it must be made after
 * Reach and before the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "gameplay/drawing/LineCreator.h"
#include "gameplay/levels/SceneLoader.h"
#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressPoint.h"
#include "platform/ui/Toggle.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/popups/QuestionPopup.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

using game::Board;
using result_test::Ending;

// The row prefixes end with a slash, so the text after them is the row's name. They are used both
// to build the expected paths and to take them apart.
constexpr const char* kLanguageRows = "Canvas/languages/Body/List/Content/";
constexpr const char* kCarRows = "Canvas/carSelect/Body/List/Content/";
constexpr const char* kLevelRows = "Canvas/levelSelect/Body/List/Content/";

// Every screen a player can reach, in the state that shows each of its controls.
enum class Screen {
    playMenu,
    debugPanel,
    run,
    resultShort,
    resultUnlocks,
    resultOpen,
    resultAfterVideo,
    settings,
    drawMode,
    drawModeDrawn,
    drawModeResult,
    levelSelect,
    offlineEarnings,
    waitForVideo,
    rateMe,
    carSelect,
    languages,
    popup,
};

// What a tap must change.
struct Effect {
    // Worded to complete the failure message "should have ...".
    std::string what;
    // Asked after the tap. It holds copies and handles, since the objects it looks at may have
    // been destroyed by a reload in the meantime.
    std::function<bool()> happened;
};

class BoardControlsTest : public result_test::ResultPageFixture {
protected:
    void SetUp() override {
        // Drawn lines are kept in static members and would carry over from one test to the next,
        // so they are cleared before the base class sets up the engine.
        game::LineCreator::SavedLastLines.clear();
        game::LineCreator::RevertLastLinesAndCreateIt = false;
        ResultPageFixture::SetUp();
        game::ScriptedAdKit::Script().plan.appId = "com.airtime.game";
    }

    // A failed ASSERT in here ends this helper but not the test that called it, so the caller goes
    // on from whatever screen was reached.
    void Reach(Screen screen) {
        // Stored before the scene opens. With no coins the upgrade buttons are grayed and a tap
        // could not reach them; this amount keeps all three usable.
        engine::Settings().SetString("coinsValueString", "100000");
        if (screen == Screen::debugPanel) {
            // The debug panel depends on this remote value, which has to be in place before the
            // scene opens. The screen is otherwise the play menu.
            monetization_test::SetRemoteValues({{"_GAME_DEBUG", "true"}});
        }
        OpenMain();
        game::BoardManager* boards = game::BoardManager::Instance();
        switch (screen) {
            case Screen::playMenu:
            case Screen::debugPanel:
                break;
            case Screen::run:
                ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
                RunFor(1);
                break;
            case Screen::resultShort:
                ShowResult(Ending::short_of_finish);
                FinishCountUp();
                break;
            case Screen::resultUnlocks:
                ShowResult(Ending::unlocks_next);
                FinishCountUp();
                break;
            case Screen::resultOpen:
                ShowResult(Ending::next_already_open);
                FinishCountUp();
                break;
            case Screen::resultAfterVideo:
                ShowResult(Ending::short_of_finish);
                FinishCountUp();
                // The same ending as resultShort, but with the reward video watched to its end,
                // which leaves a single button to continue.
                WatchVideo(Outcome::watched);
                break;
            case Screen::settings:
                ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
                RunFor(3);
                break;
            case Screen::drawMode:
            case Screen::drawModeDrawn:
                ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/LiveOps"));
                RunFor(3);
                // Being on the draw mode's board is not enough: its level must be loaded too
                // before a line can be drawn.
                ASSERT_EQ(game::SceneLoader::Instance().LoadedScene(), "LiveOps");
                if (screen == Screen::drawModeDrawn) {
                    DrawARamp();
                    RunFor(3);
                }
                break;
            case Screen::drawModeResult:
                ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/LiveOps"));
                RunFor(3);
                // The manager was fetched before the tap and is still used here, because entering
                // the draw mode swaps the level and leaves the main scene's objects alive.
                boards->ShowBoard(Board::liveOps_resultPage);
                RunFor(3);
                break;
            case Screen::levelSelect:
                // This board and the ones below are shown directly through the manager, so their
                // tests do not depend on the buttons that normally lead there.
                boards->ShowBoard(Board::levelSelect);
                RunFor(3);
                break;
            case Screen::offlineEarnings:
                boards->ShowBoard(Board::offlineEarnings);
                RunFor(3);
                break;
            case Screen::waitForVideo:
                boards->ShowBoard(Board::waitForPM);
                RunFor(3);
                break;
            case Screen::rateMe:
                boards->ShowBoard(Board::rateMe);
                RunFor(3);
                break;
            case Screen::carSelect:
                boards->ShowBoard(Board::carSelect);
                RunFor(3);
                break;
            case Screen::languages:
                boards->ShowBoard(Board::languages);
                RunFor(3);
                break;
            case Screen::popup:
                // The callbacks are empty but present. The popup opens over the play menu, which
                // stays the current board.
                game::QuestionPopup::Instance()->ShowPopup(
                    "Title", "Message", "OK", "Cancel", [] {}, [] {});
                RunFor(3);
                break;
        }
    }

    // Eight segments down and to the right from the hand marker, one step per frame.
    void DrawARamp() {
        auto& input = input::InputSystem::Instance();
        // The stroke starts at (160, 860). It makes 8 x 7 = 56 moves of (6, -5) and so ends 336 to
        // the right and 280 lower, at (496, 580).
        engine::Vector2 at{540 - 380, 960 - 100};
        input.PointerDown(0, at);
        // A frame between press and first move lets the game see the press at its starting point.
        RunFrames(1);
        for (int i = 0; i < 8 * 7; ++i) {
            at = at + engine::Vector2{6, -5};
            input.PointerMove(0, at);
            RunFrames(1);
        }
        input.PointerUp(0, at);
        // The release needs a frame of its own to be noticed; the caller then waits for what
        // follows from it.
        RunFrames(1);
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name();
        // Walks from the object up to the root and puts each parent's name in front, giving the
        // form that UiHarness::Find accepts, such as "Canvas/settings/Controls/Close".
        for (const engine::Transform* at = object.transform().parent(); at != nullptr;
             at = at->parent()) {
            path = at->gameObject().name() + "/" + path;
        }
        return path;
    }

    // A screen point where a tap reaches the control, if there is one.
    static std::optional<engine::Vector2> ReachablePoint(const ui::Selectable& control) {
        if (!control.isActiveAndEnabled() || !control.IsInteractable()) {
            return std::nullopt;
        }
        // An enabled control may still be covered or off screen. The search then finds no point
        // and the control counts as unreachable.
        return ui::FindPressPoint(control.gameObject());
    }

    // Every control a tap can reach now, by path.
    std::set<std::string> ReachableControls() {
        // A set makes the comparison independent of the order in the scene tree. Two controls with
        // the same path would count as one, so siblings need different names.
        std::set<std::string> found;
        for (const ui::Selectable* control :
             support::UiHarness::Find("Canvas")->GetComponentsInChildren<ui::Selectable>()) {
            if (ReachablePoint(*control)) {
                found.insert(PathOf(control->gameObject()));
            }
        }
        return found;
    }

    static bool Wired(const ui::Selectable& control) {
        if (const auto* button = dynamic_cast<const ui::Button*>(&control)) {
            // One binding of either kind is enough: an entry in calls or a listener added from
            // code.
            return !button->onClick.calls.empty() || button->onClick.listenerCount() > 0;
        }
        if (const auto* toggle = dynamic_cast<const ui::Toggle*>(&control)) {
            // A toggle has two events, and a listener on either makes it wired.
            return !toggle->onToggled.calls.empty() || toggle->onToggled.listenerCount() > 0 ||
                   !toggle->onValueChanged.empty();
        }
        // Any selectable that is neither a button nor a toggle counts as unwired, so a new kind of
        // control needs a branch here.
        return false;
    }

    // What the tap on `path` must change, watched from before the tap.
    Effect ExpectedEffect(const std::string& path) {
        game::BoardManager* boards = game::BoardManager::Instance();
        const auto shows = [boards](Board board, std::string name) {
            // The handle becomes empty when the manager is destroyed, so a tap that reloads the
            // scene does not pass as showing the board, even if the new scene opens on the same
            // one.
            engine::Handle<game::BoardManager> manager = boards;
            return Effect{"shows " + name,
                          [manager, board] { return manager && manager->CurrentBoardIs(board); }};
        };
        const auto stores = [](const std::string& key) {
            // The default of -1 stands for a missing key, so a first write of 0 is seen as a
            // change as well.
            const int before = engine::Settings().GetInt(key, -1);
            return Effect{"changes the stored " + key,
                          [key, before] { return engine::Settings().GetInt(key, -1) != before; }};
        };
        engine::Handle<game::GameManager> scene = game::GameManager::Instance();
        // The handle refers to the manager of the scene as it was before the tap. It turns empty
        // once that scene is torn down, which is taken as proof of the reload.
        const Effect reloads{"reloads the scene", [scene] { return !scene; }};
        const Effect startsRun{"starts a run", [] { return game::GameManager::inGameplay; }};
        const Effect endsRun{"ends the run", [] { return !game::GameManager::inGameplay; }};
        const auto drawing = [] {
            game::LineCreator* drawer = engine::FindFirstObject<game::LineCreator>();
            // Without a drawer the count is -1 before and after the tap, and the comparison below
            // cannot succeed.
            return drawer != nullptr ? drawer->partIndex() : -1;
        };
        const int drawnBefore = drawing();
        const Effect changesDrawing{"takes back drawn segments",
                                    [drawing, drawnBefore] { return drawing() < drawnBefore; }};
        const auto asksVideo = [](game::BonusType type, std::string name) {
            return Effect{"asks for the " + name + " video", [type] {
                              // The binding is looked up when the question is asked, not when the
                              // effect is built, so it need not exist before the tap.
                              game::LVPluginsBinding* binding = game::LVPluginsBinding::Instance();
                              return binding != nullptr && binding->bonusType == type;
                          }};
        };
        const Effect opensReview{
            "opens the review page",
            [] { return !device::StandIn<device::LinuxLinks>().openedUrls.empty(); }};
        engine::Handle<game::QuestionPopup> popup = game::QuestionPopup::Instance();
        // The popup must still exist and be closed. If it vanished in a reload, that does not
        // count as closing it.
        const Effect closesPopup{"closes the popup", [popup] { return popup && !popup->isShowed; }};

        const auto flips = [](game::DebugValueType flag, std::string name) {
            // Compares with the value before the tap, so a switch may start in either position.
            const bool before = game::DebugController::GetDebugValue(flag);
            return Effect{"switches " + name, [flag, before] {
                              return game::DebugController::GetDebugValue(flag) != before;
                          }};
        };
        const auto opensLink = [] {
            const std::size_t before = device::StandIn<device::LinuxLinks>().openedUrls.size();
            return Effect{"opens a link", [before] {
                              return device::StandIn<device::LinuxLinks>().openedUrls.size() >
                                     before;
                          }};
        };

        const std::string play = "Canvas/playMenu/";
        if (path == play + "TapToStart" || path == play + "Controls/Start" ||
            path == "Canvas/liveOps_playMenu/Body/TapHint") {
            return startsRun;
        }
        if (path == play + "Controls/LiveOps") {
            return shows(Board::liveOps_playMenu, "the draw mode");
        }
        if (path == play + "Controls/Settings") {
            return shows(Board::settings, "the settings");
        }
        if (path == play + "Controls/LevelSelect") {
            return shows(Board::levelSelect, "the level list");
        }
        if (path == play + "Controls/CarSelect") {
            return shows(Board::carSelect, "the car list");
        }
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix. For the row "Sedan/Try" the remainder ends in "/Try" and asks for a
        // video; a plain "Hatchback" selects the car.
        if (path.rfind(kCarRows, 0) == 0) {
            const std::string row = path.substr(std::string(kCarRows).size());
            if (row.ends_with("/Try")) {
                return asksVideo(game::BonusType::try_car, "try-car");
            }
            return Effect{"selected " + row + " and gone back to the play menu",
                          [boards = engine::Handle<game::BoardManager>(boards), row] {
                              game::NewCarCounterManager* cars =
                                  game::NewCarCounterManager::Instance();
                              // Both halves must hold: the board has changed back, and the
                              // selected car has the name of the tapped row.
                              return boards && boards->CurrentBoardIs(Board::playMenu) &&
                                     cars->SelectedCarSettings()->name == row;
                          }};
        }
        if (path.rfind(kLevelRows, 0) == 0) {
            const std::string level = path.substr(std::string(kLevelRows).size());
            // The row is named after its level, so the same text serves as the expected name of
            // the loaded scene.
            return Effect{"loaded " + level + " behind the play menu",
                          [boards = engine::Handle<game::BoardManager>(boards), level] {
                              return boards && boards->CurrentBoardIs(Board::playMenu) &&
                                     game::SceneLoader::Instance().LoadedScene() == level;
                          }};
        }
        if (path == play + "Controls/UpgradeEngine") {
            return stores("engineUpgradeIndex");
        }
        if (path == play + "Controls/UpgradeTires") {
            return stores("tiresUpgradeIndex");
        }
        if (path == play + "Controls/UpgradeOfflineEarning") {
            return stores("offlineEarningUpgradeIndex");
        }
        if (path == "Canvas/gamePlay/Controls/Restart") {
            return reloads;
        }
        if (path == "Canvas/gamePlay/Controls/Skip") {
            // A run must be going on before the tap, which Reach ensures by starting one;
            // otherwise this would hold from the beginning.
            return endsRun;
        }
        if (path == result_test::kGet || path == result_test::kContinue ||
            path == result_test::kNextLevel || path == result_test::kNextLevel2 ||
            path == "Canvas/liveOps_playMenu/Controls/ExitLiveOps" ||
            path == "Canvas/liveOps_resultPage/Controls/Get") {
            // Leaving a result page or the draw mode starts the scene afresh, so the old scene's
            // manager going away is the sign for all of these.
            return reloads;
        }
        if (path == result_test::kVideo) {
            return asksVideo(game::BonusType::result_page_multiplier, "result");
        }
        if (path == "Canvas/offlineEarnings/Videos/Video") {
            return asksVideo(game::BonusType::offline_earnings, "offline-earnings");
        }
        if (path == "Canvas/rateMe/Controls/Rate") {
            return opensReview;
        }
        if (path == "Canvas/rateMe/Controls/Close") {
            // This close button leaves a lasting mark under "rated", while Later further down only
            // leads back to the play menu.
            return stores("rated");
        }
        if (path == result_test::kPopupOk || path == "Canvas/Popup/Body/Cancel") {
            // OK and Cancel share one effect, since the popup closes with either. Which callback
            // ran is not looked at.
            return closesPopup;
        }
        if (path == "Canvas/settings/Controls/Close" ||
            path == "Canvas/levelSelect/Controls/Back" ||
            path == "Canvas/carSelect/Controls/Back" ||
            path == "Canvas/offlineEarnings/Controls/Get" ||
            path == "Canvas/rateMe/Controls/Later") {
            return shows(Board::playMenu, "the play menu");
        }
        if (path == "Canvas/settings/Controls/Language") {
            return shows(Board::languages, "the language list");
        }
        if (path == "Canvas/languages/Controls/Close") {
            return shows(Board::playMenu, "the play menu it was opened from");
        }
        if (path.rfind(kLanguageRows, 0) == 0) {
            const std::string language = path.substr(std::string(kLanguageRows).size());
            return Effect{"switched to " + language + " and gone back to the play menu",
                          [boards = engine::Handle<game::BoardManager>(boards), language] {
                              const framework::ILanguage* active =
                                  framework::Core::Localization()->ActiveLanguage();
                              // The language's own name must equal the row's name, and the list
                              // must have given way to the play menu.
                              return boards && boards->CurrentBoardIs(Board::playMenu) &&
                                     active != nullptr && active->Name() == language;
                          }};
        }
        if (path == "Canvas/settings/Body/PrivacyPolicy" ||
            path == "Canvas/settings/Body/TermsOfService") {
            return opensLink();
        }
        if (path == "Canvas/settings/Controls/Sound") {
            return stores("sfxEnabled");
        }
        if (path == "Canvas/settings/Controls/Vibration") {
            return stores("vibrationEnabled");
        }
        if (path == "Canvas/settings/Controls/Quality") {
            return stores("hqEnabled");
        }
        if (path == "Canvas/settings/Controls/TvCamera") {
            // The toggle's own state is watched here, through a handle taken before the tap.
            engine::Handle<ui::Toggle> toggle =
                support::UiHarness::Find(path)->GetComponent<ui::Toggle>();
            const bool before = toggle->isOn();
            return {"switches the TV cameras",
                    [toggle, before] { return toggle->isOn() != before; }};
        }
        if (path == "Canvas/settings/Controls/TvCameraName") {
            const std::string label = path + "/Label";
            // The label is compared as text, so two neighbouring cameras in the cycle need
            // different names for the change to show.
            const std::string before = ui.TextAt(label);
            return {"shows the next TV camera",
                    [this, label, before] { return ui.TextAt(label) != before; }};
        }
        if (path == "Canvas/settings/Controls/Share") {
            const std::string file = engine::Application::persistentDataPath() + "/screenshot.png";
            // The picture is looked for on disk, under the fixed name "screenshot.png" in the
            // game's data folder.
            return Effect{"writes the share picture",
                          [file] { return std::filesystem::is_regular_file(file); }};
        }
        if (path == "Canvas/settings/Controls/Facebook" ||
            path == "Canvas/settings/Controls/Twitter" ||
            path == "Canvas/settings/Controls/YouTube" ||
            path == "Canvas/settings/Controls/Instagram") {
            return opensLink();
        }
        if (path == "Canvas/DebugPanel/Marketing") {
            return flips(game::DebugValueType::MARKETING_BUILD, "the marketing build");
        }
        if (path == "Canvas/DebugPanel/Hud") {
            return flips(game::DebugValueType::HUD_ENABLED, "the head-up display");
        }
        if (path == "Canvas/DebugPanel/Teleport") {
            return flips(game::DebugValueType::TELEPORT_ENABLED, "the teleport");
        }
        if (path == "Canvas/DebugPanel/Coins") {
            engine::Handle<game::CoinsManager> coins = game::CoinsManager::Instance();
            const std::uint32_t before = coins->coinValueFast;
            return Effect{"adds coins", [coins, before] {
                              // The amount must fit exactly: a balance of 5000 has to read 15000
                              // afterwards. Coins gained from elsewhere during the wait would
                              // break the check.
                              return coins && coins->coinValueFast == before + 10000;
                          }};
        }
        if (path == "Canvas/liveOps_playMenu/Controls/ClearLines") {
            return stores("ClearLinesValue");
        }
        if (path == "Canvas/liveOps_playMenu/Controls/Trash" ||
            path == "Canvas/liveOps_playMenu/Controls/Undo") {
            // Trash and Undo are judged alike, by fewer parts than before, so removing a single
            // one is enough for both.
            return changesDrawing;
        }
        // A path without a branch above gets a condition that never holds. A control added to the
        // tables therefore fails its tap test until its effect is described here.
        return {"nothing known", [] { return false; }};
    }
};

// The language list: a row per shipped language, and the way back.
std::set<std::string> LanguageControls() {
    // The close button plus one path per language, for example
    // "Canvas/languages/Body/List/Content/English". A language added to the game or taken out must
    // be changed here too.
    std::set<std::string> controls{"Canvas/languages/Controls/Close"};
    for (const char* language : {"English",
                                 "Arabic",
                                 "ChineseSimplified",
                                 "ChineseTraditional",
                                 "Danish",
                                 "Dutch",
                                 "Finnish",
                                 "French",
                                 "German",
                                 "Hindi",
                                 "Indonesian",
                                 "Italian",
                                 "Japanese",
                                 "Korean",
                                 "Malay",
                                 "Norwegian",
                                 "Polish",
                                 "Portuguese",
                                 "Russian",
                                 "Spanish",
                                 "Swedish",
                                 "Thai",
                                 "Turkish",
                                 "Vietnamese"}) {
        controls.insert(std::string(kLanguageRows) + language);
    }
    return controls;
}

// One screen and the exact set of controls a tap can reach on it. The name becomes part of the
// test names, so it must be unique and use only letters, digits and underscores.
struct ScreenCase {
    const char* name;
    Screen screen;
    std::set<std::string> controls;
};

// GoogleTest finds this through the argument's type and prints the name in reports instead of the
// raw bytes of the struct.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

// The car list of a first launch: car 0 and the special cars to select, the others to try.
std::set<std::string> CarControls() {
    std::set<std::string> controls{"Canvas/carSelect/Controls/Back"};
    // For these cars the row itself is the control. For the others below, the reachable control is
    // the Try button inside the row.
    for (const char* car : {"Hatchback", "MonsterTruck", "JetCar"}) {
        controls.insert(std::string(kCarRows) + car);
    }
    for (const char* car : {"Sedan", "Pickup", "Muscle", "Van", "ElectricCoupe"}) {
        controls.insert(std::string(kCarRows) + car + "/Try");
    }
    return controls;
}

// The table feeds two suites: the screen test compares whole sets, and EveryControl turns each
// path into a tap test. An empty set, as for wait_for_video, is still checked for stray controls
// but gives no tap tests.
const ScreenCase kScreens[] = {
    {"play_menu",
     Screen::playMenu,
     {"Canvas/playMenu/TapToStart", "Canvas/playMenu/Controls/Start",
      "Canvas/playMenu/Controls/LevelSelect", "Canvas/playMenu/Controls/CarSelect",
      "Canvas/playMenu/Controls/LiveOps", "Canvas/playMenu/Controls/Settings",
      "Canvas/playMenu/Controls/UpgradeEngine", "Canvas/playMenu/Controls/UpgradeTires",
      "Canvas/playMenu/Controls/UpgradeOfflineEarning"}},
    {"debug_panel",
     Screen::debugPanel,
     {"Canvas/playMenu/TapToStart", "Canvas/playMenu/Controls/Start",
      "Canvas/playMenu/Controls/LevelSelect", "Canvas/playMenu/Controls/CarSelect",
      "Canvas/playMenu/Controls/LiveOps", "Canvas/playMenu/Controls/Settings",
      "Canvas/playMenu/Controls/UpgradeEngine", "Canvas/playMenu/Controls/UpgradeTires",
      "Canvas/playMenu/Controls/UpgradeOfflineEarning", "Canvas/DebugPanel/Marketing",
      "Canvas/DebugPanel/Hud", "Canvas/DebugPanel/Teleport", "Canvas/DebugPanel/Coins"}},
    {"run", Screen::run, {"Canvas/gamePlay/Controls/Restart", "Canvas/gamePlay/Controls/Skip"}},
    {"result_short", Screen::resultShort, {result_test::kGet, result_test::kVideo}},
    {"result_unlocks", Screen::resultUnlocks, {result_test::kNextLevel, result_test::kVideo}},
    {"result_open",
     Screen::resultOpen,
     {result_test::kGet, result_test::kNextLevel2, result_test::kVideo}},
    {"result_after_video", Screen::resultAfterVideo, {result_test::kContinue}},
    {"settings",
     Screen::settings,
     {"Canvas/settings/Controls/Close", "Canvas/settings/Controls/Sound",
      "Canvas/settings/Controls/Vibration", "Canvas/settings/Controls/Language",
      "Canvas/settings/Controls/Quality", "Canvas/settings/Controls/TvCamera",
      "Canvas/settings/Controls/TvCameraName", "Canvas/settings/Controls/Share",
      "Canvas/settings/Controls/Facebook", "Canvas/settings/Controls/Twitter",
      "Canvas/settings/Controls/YouTube", "Canvas/settings/Controls/Instagram",
      "Canvas/settings/Body/PrivacyPolicy", "Canvas/settings/Body/TermsOfService"}},
    {"draw_mode",
     Screen::drawMode,
     {"Canvas/liveOps_playMenu/Controls/ExitLiveOps",
      "Canvas/liveOps_playMenu/Controls/ClearLines"}},
    {"draw_mode_drawn",
     Screen::drawModeDrawn,
     {"Canvas/liveOps_playMenu/Controls/ExitLiveOps", "Canvas/liveOps_playMenu/Controls/ClearLines",
      "Canvas/liveOps_playMenu/Controls/Trash", "Canvas/liveOps_playMenu/Controls/Undo",
      "Canvas/liveOps_playMenu/Body/TapHint"}},
    {"draw_mode_result", Screen::drawModeResult, {"Canvas/liveOps_resultPage/Controls/Get"}},
    {"level_select",
     Screen::levelSelect,
     {"Canvas/levelSelect/Controls/Back", std::string(kLevelRows) + "Level11"}},
    {"offline_earnings",
     Screen::offlineEarnings,
     {"Canvas/offlineEarnings/Controls/Get", "Canvas/offlineEarnings/Videos/Video"}},
    {"wait_for_video", Screen::waitForVideo, {}},
    {"rate_me",
     Screen::rateMe,
     {"Canvas/rateMe/Controls/Rate", "Canvas/rateMe/Controls/Later",
      "Canvas/rateMe/Controls/Close"}},
    {"car_select", Screen::carSelect, CarControls()},
    {"languages", Screen::languages, LanguageControls()},
    {"popup", Screen::popup, {result_test::kPopupOk, "Canvas/Popup/Body/Cancel"}},
};

class EveryScreenTest : public BoardControlsTest,
                        public ::testing::WithParamInterface<ScreenCase> {};

// A control that shows up here and is not listed must be made to work or hidden until its
// feature exists.
TEST_P(EveryScreenTest, ShowsOnlyControlsThatAreWired) {
    Reach(GetParam().screen);
    // Fails in both directions: for a reachable control that is not listed and for a listed one
    // that cannot be reached.
    EXPECT_EQ(ReachableControls(), GetParam().controls);
    for (const ui::Selectable* control :
         support::UiHarness::Find("Canvas")->GetComponentsInChildren<ui::Selectable>()) {
        if (ReachablePoint(*control)) {
            // Checked without tapping, so one visit to the screen covers all of its controls and
            // names each one that has no binding.
            EXPECT_TRUE(Wired(*control)) << PathOf(control->gameObject()) << " does nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// A single tap, with its own copies of the strings, as the cases are built while the program runs.
struct TapCase {
    std::string name;
    Screen screen;
    std::string path;
};

void PrintTo(const TapCase& tap, std::ostream* out) {
    *out << tap.path;
}

std::vector<TapCase> EveryControl() {
    std::vector<TapCase> cases;
    for (const ScreenCase& screen : kScreens) {
        for (const std::string& path : screen.controls) {
            // A row's own control is named with its row ("Sedan_Try").
            const std::size_t last = path.rfind('/');
            // When the last part is "Try", the cut moves one slash to the left so that the row's
            // name is included: ".../Content/Sedan/Try" on car_select becomes
            // car_select_Sedan_Try. Without that, the five Try buttons would share one test name.
            // Other paths keep their last part, as in settings_Close.
            const std::size_t from =
                path.substr(last + 1) == "Try" ? path.rfind('/', last - 1) : last;
            std::string name = std::string(screen.name) + "_" + path.substr(from + 1);
            // The row names bring a slash with them, which is not allowed in a test name.
            std::replace(name.begin(), name.end(), '/', '_');
            cases.push_back({std::move(name), screen.screen, path});
        }
    }
    return cases;
}

class EveryControlTest : public BoardControlsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(EveryControlTest, ATapDoesWhatTheControlSays) {
    // Each control gets its own approach to the screen, so the effect of one tap cannot disturb
    // the next.
    Reach(GetParam().screen);
    const std::string& path = GetParam().path;
    const ui::Selectable* control = support::UiHarness::Find(path)->GetComponent<ui::Selectable>();
    const auto point = ReachablePoint(*control);
    // Ends the test here, because the point is read below and an empty one must not be.
    ASSERT_TRUE(point) << path << " cannot be reached";
    // Built before the tap, as it records the old values that the tap must change.
    const Effect effect = ExpectedEffect(path);
    ui.TapAt(*point);
    // Leaves time for boards to slide and for a scene to reload before the result is judged.
    RunFor(3);
    EXPECT_TRUE(effect.happened()) << "a tap on " << path << " should have " << effect.what;
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryControlTest, ::testing::ValuesIn(EveryControl()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// What the back key presses on each screen: its back or close button, or nothing, in which case
// the screen stays as it is and the game goes on.
struct BackCase {
    const char* name;
    Screen screen;
    // A path that ExpectedEffect knows, because the key press is judged by the same effect as a
    // tap on that button.
    const char* presses;  // null: nothing
};

void PrintTo(const BackCase& back, std::ostream* out) {
    *out << back.name;
}

// The key does not always stand for a button named Close: offline earnings uses Get and the rate
// page uses Later, which does not store "rated". The language list has a close button, yet the key
// is expected to do nothing there.
const BackCase kBackKeys[] = {
    {"play_menu", Screen::playMenu, nullptr},
    {"debug_panel", Screen::debugPanel, nullptr},
    {"run", Screen::run, nullptr},
    {"result", Screen::resultShort, nullptr},
    {"result_after_video", Screen::resultAfterVideo, nullptr},
    {"settings", Screen::settings, "Canvas/settings/Controls/Close"},
    {"draw_mode", Screen::drawMode, nullptr},
    {"draw_mode_result", Screen::drawModeResult, nullptr},
    {"level_select", Screen::levelSelect, "Canvas/levelSelect/Controls/Back"},
    {"offline_earnings", Screen::offlineEarnings, "Canvas/offlineEarnings/Controls/Get"},
    {"wait_for_video", Screen::waitForVideo, nullptr},
    {"rate_me", Screen::rateMe, "Canvas/rateMe/Controls/Later"},
    {"car_select", Screen::carSelect, "Canvas/carSelect/Controls/Back"},
    {"languages", Screen::languages, nullptr},
    {"popup", Screen::popup, "Canvas/Popup/Body/Cancel"},
};

class BackKeyTest : public BoardControlsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, PressesTheScreensBackButtonOrNothing) {
    Reach(GetParam().screen);
    game::BoardManager* boards = game::BoardManager::Instance();
    const Board before = boards->CurrentBoard();
    const bool running = game::GameManager::inGameplay;
    // A handle, so that a reload shows up as an empty value after the key press.
    engine::Handle<game::GameManager> scene = game::GameManager::Instance();
    const game::QuestionPopup* popup = game::QuestionPopup::Instance();
    const bool popupUp = popup != nullptr && popup->isShowed;
    std::optional<Effect> effect;
    if (GetParam().presses != nullptr) {
        // Has to happen before the key press, for the same reason as with a tap.
        effect = ExpectedEffect(GetParam().presses);
    }
    ui.PressBack();
    RunFor(3);
    if (effect) {
        EXPECT_TRUE(effect->happened()) << "the back key should have " << effect->what;
        // The checks below describe a screen on which nothing happens and would not fit one whose
        // button was pressed.
        return;
    }
    // Must come before the lines below: the board manager and the popup are held as plain
    // pointers, which would no longer be valid after a reload.
    ASSERT_TRUE(scene) << "the back key reloaded the scene";
    EXPECT_EQ(boards->CurrentBoard(), before);
    // For the run screen this means that the run is still going three seconds after the key press;
    // on the others it means that none has started.
    EXPECT_EQ(game::GameManager::inGameplay, running);
    // Compares with the state before the press, so it also works in a scene without a popup, where
    // both sides are false.
    EXPECT_EQ(popup != nullptr && popup->isShowed, popupUp);
    EXPECT_FALSE(engine().quitRequested()) << "the game never quits on the back key";
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(kBackKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

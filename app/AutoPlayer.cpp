/*
 * Plays the game through pointer presses, one step a frame. BeforeFrame lifts the last tap's
 * finger, then checks for a step that took too long, a popup and an early scene reload, and then
 * runs the current state. A run goes from menu through starting, holding, flying and landing to
 * result, sometimes to watching and back, then to leaving. The report fills from the menu, the
 * trick counters and the coin events until FinishRun hands it to the callback. The menu stores a
 * handle to the scene's GameManager; the handle turning empty means the scene was reloaded.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/PressPoint.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/points/PointsManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace app {

namespace {

// Longest a player waits for one step of the game before giving up, in game seconds.
constexpr double kPatience = 180;
constexpr const char* kUpgrades[] = {"Canvas/playMenu/Controls/UpgradeEngine",
                                     "Canvas/playMenu/Controls/UpgradeTires"};

// The language list offered at first launch: a row per language, named after it.
constexpr const char* kLanguageRows = "Canvas/languages/Body/List/Content/";
constexpr const char* kLanguageClose = "Canvas/languages/Controls/Close";

// Share of runs in which the player watches the result board's video when it is offered.
constexpr float kVideoShare = 0.35f;
constexpr const char* kResultVideo = "Canvas/resultPage/Videos/VideoMultiplier";
constexpr const char* kResultGetLabel = "Canvas/resultPage/Controls/Get/Label";
constexpr const char* kOfflineGet = "Canvas/offlineEarnings/Controls/Get";
constexpr const char* kPopupOk = "Canvas/Popup/Body/Ok";
constexpr const char* kRateMeLater = "Canvas/rateMe/Controls/Later";

// The result board's ways out, in the order a player prefers them.
constexpr const char* kResultControls[] = {
    "Canvas/resultPage/Controls/NextLevel", "Canvas/resultPage/Controls/NextLevel2",
    "Canvas/resultPage/Controls/Get", "Canvas/resultPage/Controls/Continue"};

engine::GameObject* Find(std::string_view path) {
    return engine::GameObject::FindAtPath(path);
}

// The screen point a finger would press on a control that is visible, enabled and not sliding,
// where the press reaches that control and no other.
std::optional<engine::Vector2> PressPoint(std::string_view path) {
    engine::GameObject* object = Find(path);
    if (object == nullptr || !object->activeInHierarchy()) {
        return std::nullopt;
    }
    const ui::Selectable* control = object->GetComponent<ui::Selectable>();
    if (control == nullptr || !control->isActiveAndEnabled() || !control->IsInteractable()) {
        return std::nullopt;
    }
    // Every ancestor is checked too, because a still button on a sliding board moves with it, and
    // a point found now could miss a moment later.
    for (engine::Transform* t = &object->transform(); t != nullptr; t = t->parent()) {
        if (const auto* slide = t->gameObject().GetComponent<game::GuiRectAnim>();
            slide != nullptr && slide->IsAnimating()) {
            return std::nullopt;
        }
    }
    return ui::FindPressPoint(*object);
}

// The number a label shows, whatever the culture's separators; nothing when it shows none.
std::optional<long long> NumberShown(std::string_view path) {
    engine::GameObject* object = Find(path);
    const ui::Text* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr;
    if (text == nullptr) {
        return std::nullopt;
    }
    long long value = 0;
    bool any = false;
    for (char c : text->text()) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // All digits in the text run together, so "1,250" and "1 250" both read as 1250. The
            // cap at 2^50 prevents overflow: ten times that plus a digit still fits a long long.
            value = std::min(value * 10 + (c - '0'), 1LL << 50);
            any = true;
        }
    }
    return any ? std::optional<long long>(value) : std::nullopt;
}

bool OnBoard(game::Board board) {
    game::BoardManager* boards = game::BoardManager::Instance();
    return boards != nullptr && boards->CurrentBoardIs(board);
}

game::RearWheelDrive* Car() {
    game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
    // Null covers both a missing manager and a car still loading, so callers need just one check.
    return cars != nullptr && cars->IsCarLoaded() ? cars->CarScript() : nullptr;
}

engine::Vector2 ScreenMiddle() {
    return {static_cast<float>(device::Screen::width()) * 0.5f,
            static_cast<float>(device::Screen::height()) * 0.5f};
}

}  // namespace

std::string FormatRunReport(const RunReport& r) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "run %d  level %d  car %s  time %.1f s  jump %.1f m/s  distance %d m  flips %d  "
                  "rolls %d  hits %d  coins %+lld (total %u)",
                  r.run, r.level, r.car.c_str(), r.seconds, static_cast<double>(r.jumpSpeed),
                  r.distance, r.flips, r.rolls, r.hits, r.coins, r.totalCoins);
    std::string text(line);
    if (r.video) {
        text += "  after a video";
        if (r.videoMultiplier > 0) {
            text += " x" + std::to_string(r.videoMultiplier);
        }
    }
    if (r.repeat > 1) {
        text += "  repeat x" + std::to_string(r.repeat);
    }
    if (r.offlineCoins > 0) {
        text += "  after offline earnings +" + std::to_string(r.offlineCoins);
    }
    if (r.rateMeLater) {
        text += "  after the rate-me prompt";
    }
    return r.reset ? text + "  reset before the result board" : text;
}

AutoPlayer::AutoPlayer(int runs, std::uint64_t seed, std::function<void(const RunReport&)> onRun)
    : runs_(runs), random_(seed), onRun_(std::move(onRun)) {
    // The callback captures this, so the player has to stay at one address while the connection in
    // coins_ lives.
    coins_ = game::CoinsManager::CoinsChangedEvent.Connect(
        [this](std::uint32_t oldCoins, std::uint32_t newCoins) {
            // Only the result board's grant and what the offline-earnings board pays: a new
            // scene's manager announces the stored balance when it starts.
            if ((state_ == State::result || state_ == State::watching ||
                 state_ == State::leaving) &&
                scene_) {
                // Widened before subtracting so that a falling balance counts as negative: 100
                // after 250 adds -150, where unsigned arithmetic would wrap to a huge gain.
                report_.coins += static_cast<long long>(newCoins) - oldCoins;
            } else if (state_ == State::menu && collectingOffline_) {
                offlineCoins_ += static_cast<long long>(newCoins) - oldCoins;
            }
            lastCoins_ = newCoins;
        });
    // With no runs to play the player starts out finished, and onRun_ is never called.
    if (runs_ <= 0) {
        state_ = State::finished;
    }
}

double AutoPlayer::Now() const {
    return engine::Time::time();
}

void AutoPlayer::Enter(State state) {
    state_ = state;
    stateSince_ = Now();
}

void AutoPlayer::Tap(engine::Vector2 point) {
    // The finger goes down now and comes up at the same point in the next BeforeFrame, so the game
    // gets a frame in between to see the press.
    input::InputSystem::Instance().PointerDown(0, point);
    releaseNext_ = true;
    releaseAt_ = point;
}

bool AutoPlayer::TapControl(std::string_view path) {
    if (const auto point = PressPoint(path)) {
        Tap(*point);
        return true;
    }
    return false;
}

void AutoPlayer::BeforeFrame() {
    // The lift uses up the whole step, so a new tap never goes down in the step that ends the last
    // one.
    if (releaseNext_) {
        input::InputSystem::Instance().PointerUp(0, releaseAt_);
        releaseNext_ = false;
        return;
    }
    if (state_ == State::finished) {
        return;
    }
    // stateSince_ moves only in Enter, so the limit covers everything done within one state; on
    // the menu that includes the other boards and the upgrades. It runs on game time, so Watching
    // keeps its own limit in real time.
    if (Now() - stateSince_ > kPatience) {
        static constexpr const char* kWaits[] = {
            "the play menu",    "the run to start", "the take-off",   "the boost", "the landing",
            "the result board", "the video",        "the next scene", ""};
        // The table follows the order of State and has to change with it: landing is 4 and gives
        // "the landing". The last entry is not reached, as finished returned above.
        stuck_ = kWaits[static_cast<int>(state_)];
        if (game::RearWheelDrive* car = Car()) {
            char where[160];
            std::snprintf(where, sizeof where, " (car at z %.0f, y %.0f, speed %.1f m/s)",
                          static_cast<double>(car->transform().position().z),
                          static_cast<double>(car->transform().position().y),
                          static_cast<double>(car->currentRigidbodySpeedMagnitudeMS));
            stuck_ += where;
        }
        state_ = State::finished;
        return;
    }
    // A player reads a popup and closes it, whatever it interrupted.
    if (TapControl(kPopupOk)) {
        return;
    }
    // Leaving is not in this list because there an empty handle is the normal end of a run.
    const bool running = state_ == State::holding || state_ == State::flying ||
                         state_ == State::landing || state_ == State::starting;
    if (running && !scene_) {
        // A reset zone or the restart control reloaded the scene before any result board.
        input::InputSystem::Instance().PointerUp(0, ScreenMiddle());
        report_.seconds = Now() - runStart_;
        report_.reset = true;
        FinishRun();
        return;
    }
    switch (state_) {
        case State::menu:
            Menu();
            break;
        case State::starting:
            if (OnBoard(game::Board::gamePlay)) {
                // Unlike Tap, this press schedules no lift: the finger stays down through holding
                // until Flying lets go.
                input::InputSystem::Instance().PointerDown(0, ScreenMiddle());
                Enter(State::holding);
            } else if (Now() - stateSince_ > 1) {
                Enter(State::menu);
            }
            break;
        case State::holding:
            Holding();
            break;
        case State::flying:
            Flying();
            break;
        case State::landing:
            WatchTricks();
            if (OnBoard(game::Board::resultPage)) {
                report_.seconds = Now() - runStart_;
                // The player looks at the board for 1.5 to 2.5 s before acting. The wish for a
                // video is drawn here, once per run, since the result state is entered again after
                // a video.
                nextAction_ = Now() + 1.5 + random_.Range(0.0f, 1.0f);
                wantsVideo_ = random_.Range(0.0f, 1.0f) < kVideoShare;
                Enter(State::result);
            }
            break;
        case State::result:
            Result();
            break;
        case State::watching:
            Watching();
            break;
        case State::leaving:
            Leaving();
            break;
        case State::finished:
            break;
    }
}

void AutoPlayer::Menu() {
    // Coming back after a while: take what the board offers for the time away.
    if (OnBoard(game::Board::offlineEarnings)) {
        // The flag blocks a second press while the board stays up, and tells the coin callback to
        // count changes as offline earnings.
        if (!collectingOffline_ && TapControl(kOfflineGet)) {
            collectingOffline_ = true;
        }
        return;
    }
    // Cleared once the board is gone; otherwise the price of an upgrade would be subtracted from
    // the offline earnings.
    collectingOffline_ = false;
    // Asked to rate the game: not now, so the prompt may come back at its next due run.
    if (OnBoard(game::Board::rateMe)) {
        if (TapControl(kRateMeLater)) {
            putOffRateMe_ = true;
        }
        return;
    }
    game::GameManager* manager = game::GameManager::Instance();
    if (manager != nullptr && OnBoard(game::Board::languages)) {
        ChooseLanguage();
        return;
    }
    if (manager == nullptr || Car() == nullptr || !OnBoard(game::Board::playMenu)) {
        return;
    }
    // A different manager means a newly loaded scene, which gets a pause of 0.5 to 1 s before the
    // first press. scene_ is set only here, and the reload checks of the later states depend on
    // it.
    if (scene_.get() != manager) {
        scene_ = manager;
        nextAction_ = Now() + 0.5 + random_.Range(0.0f, 0.5f);
    }
    if (Now() < nextAction_) {
        return;
    }
    if (TryBuyUpgrade()) {
        nextAction_ = Now() + 0.4;
        return;
    }
    if (TapControl("Canvas/playMenu/Controls/Start") || TapControl("Canvas/playMenu/TapToStart")) {
        report_ = RunReport{};
        lastHitPoints_ = 0;
        // The exchange gives these to this run and clears them, so a later run does not report
        // them again.
        report_.offlineCoins = std::exchange(offlineCoins_, 0);
        report_.rateMeLater = std::exchange(putOffRateMe_, false);
        if (game::LevelSelectController* levels = game::LevelSelectController::Instance()) {
            report_.level = levels->CurrentSelectedLevelPrefsID();
        }
        if (game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance()) {
            if (const game::CarSettings* car = cars->SelectedCarSettings()) {
                report_.car = car->name;
            }
        }
        runStart_ = Now();
        Enter(State::starting);
    }
}

void AutoPlayer::ChooseLanguage() {
    // The player keeps the language the game came up in: its row, or the close control when
    // the row is out of reach.
    if (Now() < nextAction_) {
        return;
    }
    const framework::ILocalizationService* localization = framework::Core::Localization();
    const framework::ILanguage* active =
        localization != nullptr ? localization->ActiveLanguage() : nullptr;
    // The row's path ends in the language's name, as in
    // "Canvas/languages/Body/List/Content/German". If neither control can be pressed, no pause is
    // set and the next frame tries again.
    if ((active != nullptr && TapControl(kLanguageRows + active->Name())) ||
        TapControl(kLanguageClose)) {
        nextAction_ = Now() + 0.5;
    }
}

bool AutoPlayer::TryBuyUpgrade() {
    const auto coins = NumberShown("Canvas/playMenu/Body/Coins");
    if (!coins) {
        return false;
    }
    const char* cheapest = nullptr;
    long long best = 0;
    for (const char* path : kUpgrades) {
        const auto price = NumberShown(std::string(path) + "/Price");
        // An upgrade counts only with a readable price above zero, enough coins and a pressable
        // control, so one out of reach cannot win over one in reach. With 500 coins and prices of
        // 300 and 200 the second wins; equal prices keep the first.
        if (price && *price > 0 && *price <= *coins && PressPoint(path) &&
            (cheapest == nullptr || *price < best)) {
            cheapest = path;
            best = *price;
        }
    }
    return cheapest != nullptr && TapControl(cheapest);
}

void AutoPlayer::Holding() {
    game::RearWheelDrive* car = Car();
    if (car == nullptr) {
        return;
    }
    if (car->afterJump) {
        // The finger is already down, so boosting is just holding on for another 0.2 to 1.5 s
        // after the jump.
        boostUntil_ = Now() + random_.Range(0.2f, 1.5f);
        Enter(State::flying);
    }
}

void AutoPlayer::Flying() {
    WatchTricks();
    if (Now() < boostUntil_) {
        return;
    }
    input::InputSystem::Instance().PointerUp(0, ScreenMiddle());
    Enter(State::landing);
}

// Runs in both flying and landing, so if the scene reloads before the result board, the report
// still holds the last values seen.
void AutoPlayer::WatchTricks() {
    if (game::RearWheelDrive* car = Car()) {
        report_.distance = car->currentDistance;
    }
    if (game::Speedometer* speedometer = game::Speedometer::Instance()) {
        // Converts kilometres per hour to metres per second: 90 becomes 25. A negative speed is
        // reported as 0.
        report_.jumpSpeed = std::max(0.0f, speedometer->jumpSpeed / 3.6f);
    }
    if (game::PointsManager* points = game::PointsManager::Instance()) {
        report_.rolls = std::max(
            report_.rolls, static_cast<int>(points->barrelRollsRight + points->barrelRollsLeft));
        report_.flips =
            std::max(report_.flips, static_cast<int>(points->frontFlips + points->backFlips));
        const game::PointsType shown = points->currentShownNotificationType;
        // The multiplier is read only while a roll or flip is shown, so a value that goes with
        // another notification is not taken for a trick's repeat.
        if (shown == game::PointsType::barrelRolls || shown == game::PointsType::frontFlips ||
            shown == game::PointsType::backFlips) {
            report_.repeat = std::max(report_.repeat, points->currentPointsMultiplier);
        }
        const int hitPoints =
            points->currentPoints[game::PointsManager::Index(game::PointsType::hit)];
        // Each change seen counts as one hit, whatever its size: totals of 0, 50, 50 and 150 on
        // successive frames make two hits.
        if (hitPoints != lastHitPoints_) {
            lastHitPoints_ = hitPoints;
            ++report_.hits;
        }
    }
}

void AutoPlayer::Result() {
    if (Now() < nextAction_ || !OnBoard(game::Board::resultPage)) {
        return;
    }
    if (wantsVideo_ && !report_.video && TapControl(kResultVideo)) {
        report_.video = true;
        // Read now, before the video pays, because FinishRun divides the coins by it. A label
        // without digits gives 0.
        offered_ = NumberShown(kResultGetLabel).value_or(0);
        videoStarted_ = false;
        watchingSince_ = engine::Time::unscaledTime();
        Enter(State::watching);
        return;
    }
    // A player takes the next level when the board offers it, else collects the coins.
    for (const char* path : kResultControls) {
        if (TapControl(path)) {
            Enter(State::leaving);
            return;
        }
    }
}

void AutoPlayer::Watching() {
    // The waiting board, then the video, which ends by itself for a player who waits; the
    // result board comes back either way.
    const game::LVPluginsBinding* binding = game::LVPluginsBinding::Instance();
    const bool underWay = binding != nullptr && binding->bonusType != game::BonusType::none;
    const double waited = engine::Time::unscaledTime() - watchingSince_;
    // Remembers that the video was seen under way, because bonusType reads none both before it
    // starts and after it ends.
    videoStarted_ = videoStarted_ || underWay;
    // A press that started no video within a few seconds leaves the board as it was.
    if ((videoStarted_ || waited > 3) && !underWay && OnBoard(game::Board::resultPage)) {
        nextAction_ = Now() + 1 + random_.Range(0.0f, 0.5f);
        Enter(State::result);
        return;
    }
    // Measured in real time, because the limit in BeforeFrame stands still along with game time.
    if (waited > kPatience) {
        stuck_ = "the video";
        state_ = State::finished;
    }
}

void AutoPlayer::Leaving() {
    // The get button reloads the scene; the run is over once the old scene has gone.
    if (!scene_) {
        FinishRun();
    }
}

void AutoPlayer::FinishRun() {
    report_.totalCoins = lastCoins_;
    // With 120 offered and 360 paid the multiplier is 3. A sum that is no whole multiple, such as
    // 350, leaves it at 0, and the check for a positive offer also keeps the division from
    // dividing by zero.
    if (report_.video && offered_ > 0 && report_.coins % offered_ == 0) {
        report_.videoMultiplier = static_cast<int>(report_.coins / offered_);
    }
    ++completed_;
    report_.run = completed_;
    // Called before the state changes, so inside the callback completedRuns already includes this
    // run while finished is still false.
    onRun_(report_);
    Enter(completed_ >= runs_ ? State::finished : State::menu);
}

}  // namespace app

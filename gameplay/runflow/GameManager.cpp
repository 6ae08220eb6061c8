/*
 * Runs the main scene from its menu, through a run, to the reload that follows. StartGameplay
 * opens a run and EndGameplay closes it; the static inGameplay flag turns a call made out of turn
 * into a no-op. The reset and exit buttons can end in RestartLevel, which closes an open run and
 * loads "Main" again, so choices that must outlive the reload are kept in static flags or
 * settings. Other managers are fetched through Instance() where they are needed, and their step is
 * skipped when they are absent.
 */
#include "gameplay/runflow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/analytics/EventManager.h"
#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/liveops/LiveOpsManager.h"
#include "gameplay/sound/SfxManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/device/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/rateme/RateMeController.h"
#include "progression/upgrades/CarParameterManager.h"

namespace game {

namespace {

constexpr const char* kAttemptsKey = "attemptsCounter";
constexpr const char* kMainScene = "Main";

void Show(Board board) {
    if (BoardManager* boards = BoardManager::Instance()) {
        boards->ShowBoard(board);
    }
}

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

}  // namespace

int GameManager::AttemptsCounter() {
    return engine::Settings().GetInt(kAttemptsKey, 0);
}

void GameManager::SetAttemptsCounter(int value) {
    engine::Settings().SetInt(kAttemptsKey, value);
}

void GameManager::Awake() {
    SceneSingleton<GameManager>::Awake();
    // The flag is static and outlives the scene; left true, it would make StartGameplay return
    // early in the new one.
    inGameplay = false;
}

void GameManager::Start() {
    StartRoutine(SceneStart());
}

engine::Routine GameManager::SceneStart() {
    engine::Application::SetTargetFrameRate(60);
    // EndGameplay leaves the time scale as the run had it, so the next scene start puts it back to
    // 1.
    engine::Time::SetTimeScale(1);
    device::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    Show(liveOps ? Board::liveOps_playMenu : Board::playMenu);
    appStart = false;
    // Waiting for the end of the frame lets objects whose Start runs later in this frame subscribe
    // before the event is raised.
    co_await engine::EndOfFrame{};
    OnGameInited.Raise();
}

void GameManager::StartGameplay() {
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    // A call during a run is dropped too, so a double tap counts one attempt and logs one
    // LEVEL_START.
    if (cars == nullptr || !cars->IsCarLoaded() || inGameplay) {
        return;
    }
    device::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (liveOps) {
        if (CameraMove* camera = CameraMove::Instance()) {
            camera->SetState(CameraState::start);
        }
    }
    // Set before the car and the listeners hear of the run, because code such as SfxManager's
    // pitch and volume setters does nothing while it is false.
    inGameplay = true;
    SetAttemptsCounter(AttemptsCounter() + 1);
    Show(Board::gamePlay);
    Vibration::PlayMediumVibe();
    EventManager::LogGameplayEvent(EventType::LEVEL_START);
    cars->GameStarted();
    if (CarParameterManager* parameters = CarParameterManager::Instance()) {
        // The run may begin at a scale other than 1; SetTimescaleAfterjump brings it back to 1.
        engine::Time::SetTimeScale(parameters->GetStartTimeScale());
    }
    OnGameplayStart.Raise();
    if (!DebugController::GetDebugValue(DebugValueType::HUD_ENABLED)) {
        // The overlay is found by its object name, so renaming it in the scene would leave it
        // visible here without an error.
        if (engine::GameObject* overlay = engine::GameObject::Find("Canvas-Dynamic")) {
            overlay->SetActive(false);
        }
    }
}

void GameManager::EndGameplay(bool showResultPage) {
    // This lets RestartLevel call in unconditionally: after a run that has already ended there is
    // no second save, log entry or stop event.
    if (!inGameplay) {
        return;
    }
    device::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ManualInitInterstitials();
    }
    if (showResultPage) {
        Show(liveOps ? Board::liveOps_resultPage : Board::resultPage);
    }
    if (CoinsManager* coins = CoinsManager::Instance()) {
        coins->Save();
    }
    EventManager::LogGameplayEvent(EventType::LEVEL_END);
    if (SfxManager* sfx = SfxManager::Instance()) {
        // Loops do not end by themselves, so a loop slot added for use in a run belongs in this
        // list as well; one-shot sounds are left to finish.
        for (ClipType loop : {ClipType::boostLoop, ClipType::skidmarksLoop, ClipType::flyLoop,
                              ClipType::engineLoop, ClipType::engineElectricLoop,
                              ClipType::enginePlaneLoop}) {
            sfx->StopSound(loop);
        }
    }
    // Cleared before the event, so a listener that reads the flag sees the run as over and one
    // that calls EndGameplay again returns at once.
    inGameplay = false;
    OnGameplayStop.Raise();
}

void GameManager::RestartLevel() {
    // No result page is asked for, since the load below replaces the scene that would show it.
    EndGameplay(false);
    engine::SceneManager::LoadSceneAsync(kMainScene, engine::LoadSceneMode::Single);
}

void GameManager::ResetGameplay() {
    // EndGameplay makes the same call, but returns before it when the run is already over, as it
    // is after a result page.
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ManualInitInterstitials();
    }
    // The choice has to be made before the reload; it is carried across in static flags.
    PrepareRateMeOrInterstitial();
    RestartLevel();
}

// Raises one flag per call and leaves the other as it was; ClearRateMeOrInterstitial lowers both.
void GameManager::PrepareRateMeOrInterstitial() {
    const RateMeController* rateMe = RateMeController::Instance();
    if (rateMe != nullptr && rateMe->CanShowRateMe()) {
        RateMeController::showRateMeAtSceneReload = true;
    } else {
        LVPluginsBinding::showInterstitialAd = true;
    }
}

void GameManager::ClearRateMeOrInterstitial() {
    RateMeController::showRateMeAtSceneReload = false;
    LVPluginsBinding::showInterstitialAd = false;
}

void GameManager::ButtonResetGameplay() {
    EventManager::LogSkipButtonEvent(EventType::SKIP_BUTTON);
    Play(ClipType::buttonDown);
    ResetGameplay();
}

void GameManager::ButtonSoftResetGameplay() {
    EventManager::LogSkipButtonEvent(EventType::SKIP_BUTTON);
    Play(ClipType::buttonDown);
    LiveOpsManager* missions = LiveOpsManager::Instance();
    // In the draw mode with its missions done there is nothing left to retry, so the button leaves
    // the mode instead of resetting the car.
    if (liveOps && missions != nullptr && missions->allMissionsDone) {
        ButtonExitLiveOps();
        return;
    }
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    if (cars != nullptr && cars->CarScript() != nullptr) {
        // The car takes over from here and its outcome is not checked; the full reload below is
        // for a scene without a car script.
        cars->CarScript()->TrySoftResetGameplay();
        return;
    }
    ResetGameplay();
}

void GameManager::ButtonLiveOps() {
    // Set first, so that code reading the flag during the steps below sees the new mode.
    liveOps = true;
    if (CarParameterManager* parameters = CarParameterManager::Instance()) {
        parameters->UpdateCurrentCarParameters();
    }
    if (LevelSelectController* levels = LevelSelectController::Instance()) {
        levels->LoadLiveOpsScene();
    }
    Show(Board::liveOps_playMenu);
    Play(ClipType::buttonDown);
    StartRoutine(LiveOpsCameraAfterFrame());
}

engine::Routine GameManager::LiveOpsCameraAfterFrame() {
    co_await engine::EndOfFrame{};
    // Looked up after the wait rather than before it, so a camera destroyed in between is not used
    // through a stale pointer.
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetState(CameraState::startLiveOps);
    }
}

void GameManager::ButtonExitLiveOps() {
    // Must be cleared before the reload, because SceneStart picks the menu board from this flag.
    liveOps = false;
    if (CarParameterManager* parameters = CarParameterManager::Instance()) {
        parameters->UpdateCurrentCarParameters();
    }
    if (LevelSelectController* levels = LevelSelectController::Instance()) {
        levels->DisableLiveOps();
    }
    RestartLevel();
    Play(ClipType::buttonDown);
}

void GameManager::ButtonShowLevelSelect() {
    Play(ClipType::buttonDown);
    Show(Board::levelSelect);
}

void GameManager::SetTimescaleAfterjump() {
    StartRoutine(TimescaleAfterJump());
}

// The clamp to [1, 1] makes the scale 1 at once; the routine still keeps it there one frame
// later while the run goes on, in case something raised it again in between.
engine::Routine GameManager::TimescaleAfterJump() {
    float scale = engine::Time::timeScale() - 80 * engine::Time::unscaledDeltaTime();
    engine::Time::SetTimeScale(engine::Mathf::Clamp(scale, 1.0f, 1.0f));
    if (inGameplay) {
        co_await engine::NextFrame{};
        engine::Time::SetTimeScale(1);
    }
}

std::int64_t GameManager::GetNowSeconds() {
    // A clock beyond what 64-bit seconds hold stays at the end of the range.
    constexpr double kLimit = 9.0e18;
    // The limit lies below the 64-bit maximum of about 9.22e18, and casting a double beyond that
    // maximum would be undefined. In the default rounding mode halves go to the even second: 10.5
    // gives 10 and 11.5 gives 12.
    return static_cast<std::int64_t>(
        std::clamp(std::nearbyint(engine::Time::UnixNow()), -kLimit, kLimit));
}

// Gives minutes and seconds, with hours in front only from one hour up: 65 becomes "01:05" and
// 3725 becomes "01:02:05". Negative input gives "00:00", as each part is held at 0. Two digits are
// a minimum, so 360000 becomes "100:00:00".
std::string GameManager::GetTimeString(std::int64_t sec) {
    const long long h = std::max<long long>(sec / 3600, 0);
    const long long m = std::max<long long>(sec / 60 - 60 * h, 0);
    const long long s = std::max<long long>(sec - 60 * m - 3600 * h, 0);
    char buffer[64];
    if (h <= 0) {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", m, s);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", h, m, s);
    }
    return buffer;
}

engine::Vector3 GameManager::GetWorldToCanvasPosition(engine::Vector3 worldPos) const {
    if (!cam || !canvasRect) {
        return {};
    }
    const engine::Vector3 v = cam->WorldToViewportPoint(worldPos);
    const float w = canvasRect->rect().width;
    const float h = canvasRect->rect().height;
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // canvas centre: at width 1000, 0.75 becomes 750 - 500 = 250. The depth is dropped, so the
    // result does not tell whether the point lies behind the camera.
    return {v.x * w - w / 2, v.y * h - h / 2, 0};
}

}  // namespace game

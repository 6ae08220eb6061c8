/*
 * Carries a rewarded video from request to outcome, and brings up the ad kit and the remote values
 * it depends on. Start connects the kit's events, then starts the kit or reuses the one already
 * running; each fetch result passes through OnInitialization, which reads the values and then
 * announces them. ShowVideo claims `bonusType`, WaitForVideo polls until the kit has a video, and
 * Watchdog fails a video that stays silent. Success, failure and cancellation all release
 * `bonusType`, so whichever comes first settles the request and later reports are ignored.
 */
#include "monetization/binding/LVPluginsBinding.h"

#include "framework/core/Core.h"
#include "gameplay/analytics/EventManager.h"
#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/AppVersion.h"
#include "monetization/binding/ReviewLink.h"
#include "monetization/binding/VideoRewardDispatch.h"
#include "monetization/kit/IAdKit.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Links.h"
#include "platform/device/Network.h"
#include "platform/device/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/boards/BoardManager.h"
#include "progression/popups/QuestionPopup.h"
#include "progression/text/GameText.h"
#include "progression/utils/EventSystemController.h"

namespace game {

namespace {

// Checks of the video's readiness while the waiting board is up: every half second, real time.
constexpr float kVideoWaitLimitSeconds = 6;
constexpr float kVideoCheckSeconds = 0.5f;

// Reported once per process, not at every fetch result.
bool applicationVersionReported = false;
// Once per missing streak, since screens ask for the binding every frame.
bool missingReported = false;

// `none` is -1 and turns into a huge unsigned index, so the one bounds check covers it as well as
// values past the end. The order of videoVariants must follow the enumeration's numbers.
const char* Placement(BonusType bonusType) {
    const auto index = static_cast<std::size_t>(bonusType);
    return index < LVPluginsBinding::videoVariants.size() ? LVPluginsBinding::videoVariants[index]
                                                          : "";
}

// A missing text and an empty one both give the fallback, so the popup never shows a blank line.
std::string Localize(const char* key, const char* fallback) {
    const auto text = GameText::TryGetString(key);
    return text && !text->empty() ? *text : std::string(fallback);
}

void SetInput(bool on) {
    if (EventSystemController* input = EventSystemController::Instance()) {
        input->SetEventSystem(on);
    }
}

}  // namespace

LVPluginsBinding* LVPluginsBinding::Instance() {
    if (LVPluginsBinding* cached = instance_.get()) {
        return cached;
    }
    instance_ = engine::FindFirstObject<LVPluginsBinding>();
    if (instance_) {
        // Finding a binding ends the missing streak, so a later absence is logged again.
        missingReported = false;
    } else if (!missingReported) {
        missingReported = true;
        engine::Console::LogError(
            "LVPluginsBinding :: Instance :: the scene has no LVPluginsBinding");
    }
    return instance_.get();
}

void LVPluginsBinding::Awake() {
    if (!instance_) {
        instance_ = this;
    }
    // IsReady outlives the scene: after a successful fetch, a reloaded scene sets up the remote
    // values here already, before Start runs.
    if (IsReady) {
        RemoteValueController::InitializeRemoteConfigService(false);
    }
    bonusType = BonusType::none;
    if (blockInputForInterstitial) {
        blockInputForInterstitial->SetActive(false);
    }
}

void LVPluginsBinding::Start() {
    StartRoutine(StartRoutineBody());
}

// Takes one of three paths: a first start waits for the framework core if need be and then starts
// the kit; a reload after a successful fetch announces readiness again; a reload without one
// connects to the fetch events and initializes the remote values again.
engine::Routine LVPluginsBinding::StartRoutineBody() {
    IAdKit& kit = IAdKit::Current();
    videoDisplay_ = kit.VideoDisplayEvent.Connect([this] { OnVideoDisplay(); });
    videoSuccess_ = kit.VideoSuccessEvent.Connect([this] { OnVideoSuccess(); });
    videoFail_ = kit.VideoFailEvent.Connect([this] { OnVideoFail(); });
    videoCancel_ = kit.VideoCancelEvent.Connect([this] { OnVideoCancel(); });
    if (GameManager* manager = GameManager::Instance()) {
        // A run always starts with sound, also after a video that muted it.
        gameplayStart_ =
            manager->OnGameplayStart.Connect([] { audio::AudioListener::SetVolume(1); });
    }
    if (!IsInitialized) {
        if (framework::Core::IsInitialized()) {
            StartLVKIT();
        } else {
            coreStarted_ =
                framework::Core::InitializationSucceeded().Subscribe([this] { StartLVKIT(); });
        }
        // Nothing more to do here on a first start: the fetch events connected in StartLVKIT bring
        // the result.
        co_return;
    }
    // Raises the event for a reloaded scene only at the end of the frame, which gives components
    // that start in this frame time to connect.
    co_await engine::EndOfFrame{};
    if (IsReady) {
        OnInitialization(true);
    } else {
        ConnectRemoteValues();
        RemoteValueController::InitializeRemoteConfigService(true);
    }
}

// Runs directly or as the core's callback. The id 0 stands for no subscription, so only the
// callback path has one to drop.
void LVPluginsBinding::StartLVKIT() {
    if (coreStarted_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(coreStarted_);
        coreStarted_ = 0;
    }
    IsInitialized = true;
    IAdKit::Current().StartLVKIT();
    // Connected before the call below, so a result raised during that call is heard too.
    ConnectRemoteValues();
    RemoteValueController::InitializeRemoteConfigService(false);
}

void LVPluginsBinding::ConnectRemoteValues() {
    fetched_ = RemoteValueController::RemoteConfigFetchedSuccessfulEvent.Connect(
        [this] { OnInitialization(true); });
    fetchFailed_ = RemoteValueController::RemoteConfigFetchedFailEvent.Connect(
        [this] { OnInitialization(false); });
}

// The core's event and the remote value events outlive this component, and their callbacks hold
// `this`. Every link has to go here, or a later event would call into a destroyed binding.
void LVPluginsBinding::OnDestroy() {
    if (coreStarted_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(coreStarted_);
        coreStarted_ = 0;
    }
    RemoteValueController::DeinitializeRemoteConfigService();
    for (engine::Event<>::Connection* connection :
         {&fetched_, &fetchFailed_, &videoDisplay_, &videoSuccess_, &videoFail_, &videoCancel_,
          &gameplayStart_}) {
        connection->Disconnect();
    }
}

void LVPluginsBinding::OnInitialization(bool ready) {
    IsReady = ready;
    // Also runs after a failed fetch. The current interval is passed as the default, so it stays
    // when there is no remote value.
    RV_FREE_REWARD_INTERVAL =
        RemoteValueController::GetParameter(RV_FREE_REWARD_INTERVAL_KEY, RV_FREE_REWARD_INTERVAL);
    // Must come before the event, whose listeners may ask for review mode at once.
    ReadVersionValues();
    InitializationEvent.Raise();
}

// Runs at each fetch result until review mode is found off, then never again in this process. With
// application 1.5, a store version of 1.4 keeps review mode on and leaves the next result to
// decide; a store version of 1.5 turns it off for good.
void LVPluginsBinding::ReadVersionValues() {
    if (versionWasReaded) {
        return;
    }
    engine::SettingsStore& settings = engine::Settings();
    const std::string stored = settings.GetString(VERSION_ON_STORE, DEFAULT_VERSION_ON_STORE);
    // The version saved by an earlier run is the default, so a failed fetch can still turn review
    // mode off. With nothing saved it is "0.0", below any application version such as 1.0.
    const std::string store = RemoteValueController::GetParameter(VERSION_ON_STORE, stored);
    // An unreadable remote version would otherwise replace the last good one for good.
    if (AppVersion::Parse(store)) {
        settings.SetString(VERSION_ON_STORE, store);
    } else {
        engine::Console::LogWarning(
            "LVPluginsBinding :: ReadVersionValues :: the store version \"" + store +
            "\" is not a version; review mode stays on");
    }
    const std::string application = engine::Application::version();
    if (!AppVersion::Parse(application) && !applicationVersionReported) {
        applicationVersionReported = true;
        engine::Console::LogWarning(
            "LVPluginsBinding :: ReadVersionValues :: the application "
            "version \"" +
            application + "\" is not a version; review mode stays on");
    }
    isInReview = AppVersion::IsInReview(application, store);
    if (!isInReview) {
        versionWasReaded = true;
    }
}

void LVPluginsBinding::DisplayAppReviewPage() {
    const auto link =
        ReviewLink::Build(IAdKit::Current().GetAppId(),
                          RemoteValueController::GetParameter(REVIEW_URL), storeWebAddress);
    if (link) {
        device::Links::OpenURL(*link);
    }
}

bool LVPluginsBinding::IsVideoAvailable(BonusType type) const {
    if (type == BonusType::none ||
        device::Network::internetReachability() == device::NetworkReachability::NotReachable) {
        return false;
    }
    // IsInitialized is tested first, so the kit is not queried before it was started.
    return IsInitialized && IAdKit::Current().IsRewardedReady(Placement(type), false);
}

// With an interval of 3, the multiplier is free once three result-page videos were watched, and
// stays so until ResetVideoCounter. An interval of 0 turns this off, as does review mode.
bool LVPluginsBinding::ItsFreeRV() const {
    return !isInReview && RV_FREE_REWARD_INTERVAL > 0 &&
           rewardVideoCounter >= RV_FREE_REWARD_INTERVAL;
}

void LVPluginsBinding::ShowVideo(BonusType type) {
    // One video at a time: a request while one is awaited or under way does nothing.
    if (type == BonusType::none || !IsInitialized || !IAdKit::Current().InitializationComplete() ||
        showVideoCorIsRunning || bonusType != BonusType::none) {
        return;
    }
    // Claims the request. From here until an outcome clears it, ShowVideo refuses others and the
    // kit's reports are accepted.
    bonusType = type;
    EventManager::LogVideoAdEvent(EventType::VIDEO_AD_CLICKED, type);
    ShowWaitingScreen();
    audio::AudioListener::SetVolume(0);
    // Game time stands still from here, so the waits below must count real time or they would
    // never end. RestoreGame undoes the sound, time and sleep settings.
    engine::Time::SetTimeScale(0);
    device::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    showVideoCorIsRunning = true;
    StartRoutine(WaitForVideo(type));
}

// Ends in one of two ways: the kit is asked to show the video and the watchdog takes over, or the
// wait runs out and the request fails as if the kit had reported it.
engine::Routine LVPluginsBinding::WaitForVideo(BonusType type) {
    int counter = 0;
    while (true) {
        if (IsVideoAvailable(type)) {
            // A new number retires any watchdog still waiting on an earlier video.
            ++video_;
            videoDisplayed_ = false;
            IAdKit::Current().ShowRewarded(Placement(type));
            // If the kit reports an outcome within ShowRewarded, `bonusType` is already `none` and
            // the watchdog ends without acting.
            StartRoutine(Watchdog(video_));
            // The running flag stays up for one more frame, so a video that fails at once can't be
            // followed by another request in the same frame.
            co_await engine::NextFrame{};
            showVideoCorIsRunning = false;
            co_return;
        }
        // The count before the increment is compared with 12, so the fourteenth unsuccessful check
        // gives up, after thirteen waits of half a second, about 6.5 seconds.
        if (counter++ > kVideoWaitLimitSeconds * 2) {
            showVideoCorIsRunning = false;
            IAdKit::Current().TrackNoRewardedVideo(BonusTypeName(type));
            OnVideoFail();
            co_return;
        }
        co_await engine::WaitRealSeconds{kVideoCheckSeconds};
    }
}

// Guards one video in two stages, display and then result, each with its own time limit. A video
// that was settled or replaced ends it quietly.
engine::Routine LVPluginsBinding::Watchdog(int video) {
    const auto over = [this, video] { return video_ != video || bonusType == BonusType::none; };
    const double asked = engine::Time::unscaledTime();
    co_await engine::WaitUntil{[&] {
        return over() || videoDisplayed_ ||
               engine::Time::unscaledTime() >= asked + videoDisplayTimeout;
    }};
    if (over()) {
        co_return;
    }
    if (!videoDisplayed_) {
        engine::Console::LogWarning(
            "LVPluginsBinding :: Watchdog :: the video was not displayed "
            "in time; it counts as failed");
        OnVideoFail();
        co_return;
    }
    // The result limit counts from the display, not from the request: with the default limits, a
    // video displayed after 8 seconds has until about second 128.
    const double displayed = engine::Time::unscaledTime();
    co_await engine::WaitUntil{
        [&] { return over() || engine::Time::unscaledTime() >= displayed + videoResultTimeout; }};
    if (!over()) {
        engine::Console::LogWarning(
            "LVPluginsBinding :: Watchdog :: the video reported no "
            "result in time; it counts as failed");
        OnVideoFail();
    }
}

void LVPluginsBinding::OnVideoDisplay() {
    // A display with no reward under way would leave the input off for good.
    if (bonusType == BonusType::none) {
        return;
    }
    videoDisplayed_ = true;
    SetInput(false);
}

void LVPluginsBinding::OnVideoSuccess() {
    if (bonusType == BonusType::none) {
        return;
    }
    // Kept in a local for the steps below, as the member is cleared before the end.
    const BonusType type = bonusType;
    EventManager::LogVideoAdEvent(EventType::VIDEO_AD_SUCCESS, type);
    if (type == BonusType::try_car) {
        // Overrides the board noted by ShowWaitingScreen, and so must come before
        // HideWaitingScreen, which goes back to it.
        backFromWaitingScreen = Board::playMenu;
    }
    HideWaitingScreen();
    RestoreGame();
    if (type == BonusType::result_page_multiplier) {
        // Counted before the reward is handed out, so code run by the reward sees this video
        // included.
        ++rewardVideoCounter;
    }
    VideoRewardDispatch::Reward(type);
    // Cleared only after the reward, so a video requested from within the reward code is refused.
    bonusType = BonusType::none;
    SetInput(true);
}

void LVPluginsBinding::OnVideoFail() {
    EndVideo(false);
}

void LVPluginsBinding::OnVideoCancel() {
    EndVideo(true);
}

// The common end for failed and cancelled videos; they differ only in the logged event and the
// message. The first call clears `bonusType`, so a kit failure that follows a watchdog timeout
// neither cancels twice nor shows a second popup.
void LVPluginsBinding::EndVideo(bool cancelled) {
    if (bonusType == BonusType::none) {
        return;
    }
    const BonusType type = bonusType;
    EventManager::LogVideoAdEvent(
        cancelled ? EventType::VIDEO_AD_CANCELED : EventType::VIDEO_AD_FAILED, type);
    VideoRewardDispatch::Cancel(type);
    bonusType = BonusType::none;
    SetInput(true);
    HideWaitingScreen();
    const std::string message =
        cancelled ? Localize("watch_whole_video", "You need to watch whole video")
                  : Localize("no_video", "No video at the moment. Please try again.");
    if (QuestionPopup* popup = QuestionPopup::Instance()) {
        popup->ShowPopup(Localize("sorry", "Sorry"), message, Localize("ok", "Ok"));
    } else {
        engine::Console::LogWarning(
            "LVPluginsBinding :: EndVideo :: the scene has no popup to say \"" + message + "\"");
    }
    RestoreGame();
}

void LVPluginsBinding::RestoreGame() {
    audio::AudioListener::SetVolume(1);
    engine::Time::SetTimeScale(1);
    device::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

void LVPluginsBinding::ShowWaitingScreen() {
    BackButtonHandler::IsWaitingScreen = true;
    if (BoardManager* boards = BoardManager::Instance()) {
        // Noted before the board changes, as CurrentBoard would afterwards no longer name the one
        // to go back to.
        backFromWaitingScreen = boards->CurrentBoard();
        boards->ShowBoard(Board::waitForPM);
    }
}

void LVPluginsBinding::HideWaitingScreen() {
    // The back key comes back whatever the board, so it never stays blocked.
    BackButtonHandler::IsWaitingScreen = false;
    BoardManager* boards = BoardManager::Instance();
    // If another board has already replaced the waiting one, it is left in place.
    if (boards == nullptr || !boards->CurrentBoardIs(Board::waitForPM)) {
        return;
    }
    // A second ShowWaitingScreen call notes the waiting board itself as the one to return to; the
    // play menu then stands in, so the player is not stuck there.
    boards->ShowBoard(backFromWaitingScreen == Board::waitForPM ? Board::playMenu
                                                                : backFromWaitingScreen);
}

}  // namespace game

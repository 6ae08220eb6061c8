#pragma once

#include <array>
#include <string>

#include "framework/utility/Event.h"
#include "monetization/binding/BonusType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "progression/boards/Board.h"

namespace engine {
class GameObject;
}

namespace game {

// The game's single facade over the ad kit: it starts the kit once per process, learns from the
// remote values when they have arrived, decides review mode and announces its readiness, and
// runs every rewarded video: the waiting board, sound, time and input while a video is up, and
// the reward or cancellation handed to the screen that asked. A component of the main scene,
// rebuilt with each load; the statics below live for the process. It wakes and starts before
// the scene's other components, so that remote values are hooked up before anyone reads them.
class LVPluginsBinding final : public engine::Behaviour {
public:
    static constexpr const char* INTERSTITIAL_PLACEMENT = "GAME";
    static constexpr const char* VERSION_ON_STORE = "_GAME_VERSION_ON_STORE";
    static constexpr const char* DEFAULT_VERSION_ON_STORE = "0.0";
    static constexpr const char* REVIEW_URL = "PM_REVIEW_URL";
    static constexpr const char* RV_FREE_REWARD_INTERVAL_KEY = "_GAME_RV_FREE_REWARD_INTERVAL_KEY";
    static constexpr const char* INTERSTITIAL_RESET_AFTER_VIDEO =
        "_GAME_INTERSTITIAL_RESET_AFTER_VIDEO";
    // Placement names by bonus type.
    static constexpr std::array<const char*, 8> videoVariants = {"RESULT_PAGE_MULTIPLIER",
                                                                 "UPGRADE_ENGINE",
                                                                 "UPGRADE_BOOST",
                                                                 "UPGRADE_BONUS",
                                                                 "OFFLINE_EARNINGS_MULTIPLIER",
                                                                 "TRY_CAR",
                                                                 "LIVE_OPS_RESULT_MULTIPLIER",
                                                                 "LIVE_OPS_UNLOCKED"};

    // The ad kit was started in this process.
    static inline bool IsInitialized = false;
    // The last remote fetch result: true after a successful fetch, false after a failed one.
    static inline bool IsReady = false;
    // Raised after every fetch result, once the binding has read its values.
    static inline engine::Event<> InitializationEvent;
    // Review mode: on from process start until the versions show the store has this one.
    static inline bool isInReview = true;
    // Review mode was found off; not decided again in this process.
    static inline bool versionWasReaded = false;
    // Result-page videos watched since the result page last reset the count.
    static inline int rewardVideoCounter = 0;
    // An interstitial is owed at the next load of the main scene.
    static inline bool showInterstitialAd = false;

    // The reward under way, from the request until the outcome.
    BonusType bonusType = BonusType::none;
    // Covers the screen while an interstitial is awaited.
    engine::Handle<engine::GameObject> blockInputForInterstitial;
    bool showVideoCorIsRunning = false;
    Board backFromWaitingScreen = Board::playMenu;
    // Watched result-page videos after which the next multiplier is free; 0: never.
    int RV_FREE_REWARD_INTERVAL = 0;
    // The store's web address in front of its app pages (https).
    std::string storeWebAddress = "https://play.google.com";
    // How long a video may take to be displayed once the kit was asked to show it, and to
    // report its result once displayed, in real seconds; then it counts as failed.
    float videoDisplayTimeout = 10;
    float videoResultTimeout = 120;

    // The scene's binding, found on first use; null (with an error logged) when there is none.
    static LVPluginsBinding* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsInReview() const { return isInReview; }
    // Opens the store's review page of the app; nothing without an app id.
    void DisplayAppReviewPage();

    bool IsVideoAvailable(BonusType bonusType) const;
    // Starts a rewarded video; the outcome reaches the bonus type's screen.
    void ShowVideo(BonusType bonusType);
    // The next result-page multiplier is granted without a video.
    bool ItsFreeRV() const;
    void ResetVideoCounter() { rewardVideoCounter = 0; }
    void ShowWaitingScreen();
    void HideWaitingScreen();

    // Prepares the interstitial for the end of the run; until interstitials are connected it
    // only counts the requests.
    void ManualInitInterstitials() { ++interstitialInits; }
    int interstitialInits = 0;

private:
    engine::Routine StartRoutineBody();
    void StartLVKIT();
    void ConnectRemoteValues();
    void OnInitialization(bool ready);
    void ReadVersionValues();
    engine::Routine WaitForVideo(BonusType bonusType);
    engine::Routine Watchdog(int video);
    void OnVideoDisplay();
    void OnVideoSuccess();
    void OnVideoFail();
    void OnVideoCancel();
    void EndVideo(bool cancelled);
    void RestoreGame();

    static inline engine::Handle<LVPluginsBinding> instance_;

    framework::Event<>::Id coreStarted_ = 0;
    engine::Event<>::Connection fetched_;
    engine::Event<>::Connection fetchFailed_;
    engine::Event<>::Connection videoDisplay_;
    engine::Event<>::Connection videoSuccess_;
    engine::Event<>::Connection videoFail_;
    engine::Event<>::Connection videoCancel_;
    engine::Event<>::Connection gameplayStart_;
    // Which video the watchdog guards, and whether it has been displayed.
    int video_ = 0;
    bool videoDisplayed_ = false;
};

}  // namespace game

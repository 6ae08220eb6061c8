#pragma once

#include <string>
#include <vector>

#include "gameplay/analytics/EventType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "progression/boards/Board.h"
#include "progression/result/ResultCountUp.h"
#include "progression/result/ResultPageLayout.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class FinishTrigger;
class GuiRectAnim;
class ResultPageParticleController;

// The result board after a run: it counts the run's distance, reward and bonus up, keeps the
// best distance, unlocks the next level when the run reached the finish, and grants the coins
// once, through whichever way the player leaves by; every way out reloads the scene.
//
// Its controls start out of view and the page slides them in itself: the video offer after
// the count, then get, or the next-level button on a finish, and continue only after a
// watched video. Whatever control it shows, the run's coins are granted exactly once.
class ResultScreenManager final : public SceneSingleton<ResultScreenManager> {
public:
    static constexpr int DEFAULT_MULTIPLIER_MIN = 3;
    static constexpr int DEFAULT_MULTIPLIER_MAX = 4;
    static constexpr const char* FAKE_DISTANCE = "_GAME_END_MULTIPLIER_FAKE_DISTANCE";
    static constexpr const char* MULTIPLIER_MIN = "_GAME_END_MULTIPLIER_MIN";
    static constexpr const char* MULTIPLIER_MAX = "_GAME_END_MULTIPLIER_MAX";
    static constexpr const char* MULTIPLIER_MAX_PROBABILITY =
        "_GAME_END_MULTIPLIER_MAX_PROBABILITY";
    static constexpr const char* goLabelKey = "go";
    static constexpr const char* comingSoonLabelKey = "coming_soon";

    static inline engine::Event<> OnResultPageClosedEvent;
    static inline engine::Event<> OnResultPageAnimationEndedEvent;

    // Run state. Amounts are 64-bit so that sums of large rewards never wrap; the grant
    // saturates at the balance's limit.
    long long totalReward = 0;
    int totalDistance = 0;
    long long totalBonus = 0;
    long long totalBonusByCar = 0;
    bool itsCarWithMoreCoinsBonus = false;
    int currentVideoMultiplier = 4;
    long long totalVideoReward = 0;
    bool finishedLevel = false;
    bool firstTimeLevelUnlocked = false;
    bool needToAddResultCoins = false;
    bool videoAdWasUsed = false;
    bool itsFreeRewardVideo = false;
    bool showBoardAnimOnlyOnce = true;
    float progressBarScale = 1;
    engine::Handle<FinishTrigger> finish;

    // Seconds each count stage aims at.
    float distanceAnimDuration = 0.75f;
    float rewardAnimDuration = 0.33f;
    float bonusAnimDuration = 0.33f;

    engine::Handle<ui::Text> hiscoreTxt;
    engine::Handle<ui::Text> resultTxt;
    engine::Handle<ui::Text> rewardTxt;
    engine::Handle<ui::Text> bonusTxt;
    engine::Handle<ui::Text> videoRewardTxt;
    engine::Handle<ui::Text> videoMultiplierTxt;
    engine::Handle<ui::Text> earnedVideoRewardTxt;
    // The text and picture of the next-level button that a fresh unlock offers alone, and of
    // the one beside get.
    engine::Handle<ui::Text> nextLevelTxt;
    engine::Handle<ui::Image> nextLevelImage;
    engine::Handle<ui::Text> nextLevel2Txt;
    engine::Handle<ui::Image> nextLevel2Image;
    std::vector<engine::Handle<ui::Text>> getButtonTxts;
    // Label i reads (i + 1) x 100 m, scaled by the level's bar scale.
    std::vector<engine::Handle<ui::Text>> progressBarTxts;
    std::vector<engine::Handle<engine::GameObject>> bonusObjects;
    engine::Handle<engine::Transform> progressBar;
    engine::Handle<engine::Transform> progressBarEnd;
    engine::Handle<engine::Transform> barPointer;
    engine::Handle<ui::Image> barTargetEnabled;
    engine::Handle<engine::Transform> marker;
    engine::Handle<GuiRectAnim> rewardAnim;
    engine::Handle<GuiRectAnim> bonusAnim;
    engine::Handle<GuiRectAnim> multiplierContentAnim;
    engine::Handle<GuiRectAnim> videoButtonAnim;
    engine::Handle<GuiRectAnim> getButtonAnim;
    engine::Handle<GuiRectAnim> continueButtonAnim;
    engine::Handle<GuiRectAnim> nextLevelAnim;
    engine::Handle<GuiRectAnim> nextLevel2Anim;
    engine::Handle<GuiRectAnim> videoAdRewardAnim;
    // Where get and the second next-level button stand, as offsets from their places in the
    // scene: get moves aside to share its row with that button, which moves under continue
    // after a video.
    engine::Handle<engine::Transform> getButtonTransformDelta;
    engine::Handle<engine::Transform> nextLevelButtonTransformDelta;
    engine::Handle<ResultPageParticleController> resultPageParticleController;

    // The stored best distance and where its marker stood.
    static int BestScore();
    static engine::Vector3 HiscoreMarkerPos();
    static bool HiscoreMarkerRampFlag();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddTotalReward(long long val);
    void SetTotalDistance(int val) { totalDistance = val; }
    void SetResultPageParticles(bool state);
    // The coins the get button grants.
    long long ResultCoins() const { return totalReward + totalBonus + totalBonusByCar; }
    bool CountUpRunning() const { return countingUp_; }

    void ButtonGet();
    void ButtonVideoAd();
    void ButtonVideoAdAction();
    void ButtonContinue();
    void ButtonNextLevel();
    void AddVideoReward();
    void VideoAdCancelOrFail();

private:
    RunEnding ending() const;
    void OnBoardShow(Board board);
    void OnBoardHide(Board board);
    void ShowResultPage();
    void ShowBestScore();
    void ChooseVideoMultiplier();
    void ShowVideoTexts();
    void AddResultCoins(EventType eventType, bool withCoinsAnim);
    void AddCoinsForVideo(EventType eventType, bool withCoinsAnim);
    void Grant(long long amount, bool withCoinsAnim);
    // Makes the next level current, only when this run unlocked it or found it open.
    void MakeNextLevelCurrent();
    engine::Routine CountUp();
    void RestartLevel();

    ResultCountUp counter_;
    ResultProgressBar bar_;
    ResultPageLayout layout_;
    engine::RoutineHandle countUp_;
    engine::RoutineHandle videoAction_;
    bool countingUp_ = false;
    engine::Event<Board>::Connection boardShow_;
    engine::Event<Board>::Connection boardHide_;
    engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>::Connection
        levelLoaded_;
};

}  // namespace game

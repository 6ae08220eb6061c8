#pragma once

#include <string>
#include <vector>

#include "gameplay/analytics/EventType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Text;
}

namespace game {

class FinishTrigger;
class GuiRectAnim;

// The result board after a run: it counts the run's distance, reward and bonus up, keeps the
// best distance, unlocks the next level when the run reached the finish, and grants the coins
// once, through whichever button the player leaves by; every way out reloads the scene.
class ResultScreenManager final : public SceneSingleton<ResultScreenManager> {
public:
    static constexpr int DEFAULT_MULTIPLIER_MIN = 3;
    static constexpr int DEFAULT_MULTIPLIER_MAX = 4;
    static constexpr const char* FAKE_DISTANCE = "_GAME_END_MULTIPLIER_FAKE_DISTANCE";
    static constexpr const char* MULTIPLIER_MIN = "_GAME_END_MULTIPLIER_MIN";
    static constexpr const char* MULTIPLIER_MAX = "_GAME_END_MULTIPLIER_MAX";
    static constexpr const char* MULTIPLIER_MAX_PROBABILITY =
        "_GAME_END_MULTIPLIER_MAX_PROBABILITY";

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
    bool resultParticles = false;
    engine::Handle<FinishTrigger> finish;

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
    std::vector<engine::Handle<ui::Text>> getButtonTxts;
    std::vector<engine::Handle<ui::Text>> progressBarTxts;
    std::vector<engine::Handle<engine::GameObject>> bonusObjects;
    engine::Handle<engine::Transform> progressBar;
    engine::Handle<engine::GameObject> barTargetEnabled;
    engine::Handle<engine::Transform> marker;
    engine::Handle<GuiRectAnim> rewardAnim;
    engine::Handle<GuiRectAnim> bonusAnim;
    engine::Handle<GuiRectAnim> getButtonAnim;
    engine::Handle<GuiRectAnim> nextLevelAnim;

    // The stored best distance and where its marker stood.
    static int BestScore();
    static engine::Vector3 HiscoreMarkerPos();
    static bool HiscoreMarkerRampFlag();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddTotalReward(long long val);
    void SetTotalDistance(int val) { totalDistance = val; }
    void SetResultPageParticles(bool state) { resultParticles = state; }
    // The coins the get button grants.
    long long ResultCoins() const { return totalReward + totalBonus + totalBonusByCar; }
    bool CountUpRunning() const { return countingUp_; }

    void ButtonGet();
    void ButtonVideoAd();
    void ButtonContinue();
    void ButtonNextLevel();
    void AddVideoReward();
    void VideoAdCancelOrFail();

private:
    void OnBoardShow(Board board);
    void ShowResultPage();
    void ShowBestScore();
    void ChooseVideoMultiplier();
    void AddResultCoins(EventType eventType, bool withCoinsAnim);
    void AddCoinsForVideo(EventType eventType, bool withCoinsAnim);
    void Grant(long long amount, bool withCoinsAnim);
    void Tick(int& ticks);
    bool SkipAsked() const;
    engine::Routine CountUp();
    engine::Routine CountStage(engine::Handle<ui::Text> text, long long target, long long step,
                               bool distance);
    void RestartLevel();

    engine::RoutineHandle countUp_;
    bool countingUp_ = false;
    bool skipping_ = false;
    bool tickAlternate_ = false;
    float tickPitch_ = 1;
    engine::Event<Board>::Connection boardShow_;
    engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>::Connection
        levelLoaded_;
};

}  // namespace game

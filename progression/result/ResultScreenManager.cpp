#include "progression/result/ResultScreenManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gameplay/analytics/EventManager.h"
#include "gameplay/display/FlagMarker.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/points/PointsManager.h"
#include "progression/result/MultiplierNeedle.h"
#include "progression/text/GameText.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

constexpr const char* kBestScoreKey = "bestScore";
constexpr const char* kMarkerXKey = "HiscoreMarkerPosX";
constexpr const char* kMarkerYKey = "HiscoreMarkerPosY";
constexpr const char* kMarkerZKey = "HiscoreMarkerPosZ";
constexpr const char* kMarkerRampKey = "HiscoreMarkerRampFlag";

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

void SlideIn(const engine::Handle<GuiRectAnim>& anim) {
    if (GuiRectAnim* widget = anim.get()) {
        widget->Show();
    }
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Each count stage ends within about twice its duration of frames, whatever the step.
long long StageStep(long long target, double baseStep, float duration) {
    long long step = std::max(1LL, GameText::Nearest(baseStep));
    const double seconds = static_cast<double>(target) / static_cast<double>(step) / 60.0;
    if (seconds > duration) {
        step = GameText::Nearest(seconds / duration * baseStep);
    }
    const double frames = std::max(1.0, 60.0 * duration);
    const auto bound =
        static_cast<long long>(std::ceil(static_cast<double>(target) / (2 * frames)));
    return std::max({step, bound, 1LL});
}

}  // namespace

int ResultScreenManager::BestScore() {
    return engine::Settings().GetInt(kBestScoreKey, 0);
}

engine::Vector3 ResultScreenManager::HiscoreMarkerPos() {
    return {engine::Settings().GetFloat(kMarkerXKey, 0),
            engine::Settings().GetFloat(kMarkerYKey, 0),
            engine::Settings().GetFloat(kMarkerZKey, 0)};
}

bool ResultScreenManager::HiscoreMarkerRampFlag() {
    return engine::Settings().GetInt(kMarkerRampKey, 0) == 1;
}

void ResultScreenManager::Awake() {
    SceneSingleton<ResultScreenManager>::Awake();
    levelLoaded_ = LevelSelectController::LevelLoadedEvent.Connect(
        [this](const std::string&, bool succeeded, const std::vector<engine::GameObject*>* roots) {
            finish = nullptr;
            if (!succeeded || roots == nullptr) {
                return;
            }
            for (engine::GameObject* root : *roots) {
                if (FinishTrigger* found = root->GetComponentInChildren<FinishTrigger>(true)) {
                    finish = found;
                    return;
                }
            }
        });
}

void ResultScreenManager::Start() {
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShow_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
    }
    showBoardAnimOnlyOnce = true;
}

void ResultScreenManager::OnDestroy() {
    boardShow_.Disconnect();
    levelLoaded_.Disconnect();
}

void ResultScreenManager::AddTotalReward(long long val) {
    const long long magnitude = val < 0 ? -val : val;
    totalReward = std::min(totalReward + magnitude,
                           static_cast<long long>(std::numeric_limits<std::uint32_t>::max()));
}

void ResultScreenManager::OnBoardShow(Board board) {
    if (board == Board::resultPage && showBoardAnimOnlyOnce) {
        showBoardAnimOnlyOnce = false;
        ShowResultPage();
    }
}

void ResultScreenManager::ShowResultPage() {
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    itsFreeRewardVideo = binding != nullptr && binding->ItsFreeRV();
    MultiplierNeedle::StartCounter();
    Play(ClipType::resultPageShow);
    LevelSelectController* levels = LevelSelectController::Instance();
    progressBarScale = levels != nullptr ? levels->GetResultBarScaleForCurrentLevel() : 1.0f;
    for (std::size_t i = 0; i < progressBarTxts.size(); ++i) {
        GameText::SetValueTxt(
            progressBarTxts[i].get(),
            GameText::Nearest(static_cast<double>(i + 1) * 100 * progressBarScale));
    }
    needToAddResultCoins = true;
    finishedLevel = finish && finish->done;
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    itsCarWithMoreCoinsBonus = cars != nullptr && cars->CanAddMoreCoins();
    for (const auto& object : bonusObjects) {
        if (object) {
            object->SetActive(itsCarWithMoreCoinsBonus);
        }
    }
    if (rewardTxt) {
        rewardTxt->SetText("");
    }
    if (bonusTxt) {
        bonusTxt->SetText("");
    }
    GameText::ClearValueTxt(resultTxt.get());
    ShowBestScore();

    const CarParameterManager* parameters = CarParameterManager::Instance();
    const double coinMultiplier =
        parameters != nullptr ? parameters->GetCurrentCoinMultiplier() : 1.0;
    totalBonus = GameText::Nearest(coinMultiplier * static_cast<double>(totalReward));
    totalBonusByCar =
        itsCarWithMoreCoinsBonus ? GameText::Nearest(static_cast<double>(totalBonus) * 0.2) : 0;
    StopRoutine(countUp_);
    countUp_ = StartRoutine(CountUp());

    if (finishedLevel && levels != nullptr) {
        firstTimeLevelUnlocked = !levels->IsNextLevelUnlocked();
        if (firstTimeLevelUnlocked) {
            EventManager::LogGameplayEvent(EventType::UNLOCKED_NEW_LEVEL);
        }
        levels->UnlockNextLevel();
    }
    ChooseVideoMultiplier();
}

void ResultScreenManager::ShowBestScore() {
    const int best = BestScore();
    std::string shown;
    if (best < totalDistance) {
        engine::Settings().SetInt(kBestScoreKey, totalDistance);
        engine::Vector3 at;
        bool onRamp = false;
        if (marker) {
            at = marker->position();
        } else if (FlagMarker* flag = FlagMarker::Instance()) {
            at = flag->transform().position();
        }
        engine::Settings().SetFloat(kMarkerXKey, at.x);
        engine::Settings().SetFloat(kMarkerYKey, at.y);
        engine::Settings().SetFloat(kMarkerZKey, at.z);
        engine::Settings().SetInt(kMarkerRampKey, onRamp ? 1 : 0);
        const auto text = GameText::TryGetString("new_highscore");
        shown = text && !text->empty() ? Upper(*text) : "NEW HIGHSCORE!";
    } else {
        const auto counter = GameText::TryGetString("highscore_counter");
        const auto distance = GameText::TryGetString("distance_counter");
        if (counter && !counter->empty() && distance) {
            std::string value = *distance;
            if (const auto at = value.find("{0}"); at != std::string::npos) {
                value.replace(at, 3, GameText::N0(best));
            }
            shown = Upper(*counter) + " " + value;
        } else {
            shown = "HIGHSCORE: " + std::to_string(best) + "m";
        }
    }
    if (hiscoreTxt) {
        hiscoreTxt->SetText(shown);
    }
}

void ResultScreenManager::ChooseVideoMultiplier() {
    int multiplier = currentVideoMultiplier;
    if (MultiplierNeedle::MultiplierTypeID() <= 0) {
        const int fake = RemoteValueController::GetParameter(FAKE_DISTANCE, 300);
        const int low = RemoteValueController::GetParameter(MULTIPLIER_MIN, DEFAULT_MULTIPLIER_MIN);
        const int high =
            RemoteValueController::GetParameter(MULTIPLIER_MAX, DEFAULT_MULTIPLIER_MAX);
        const float probability =
            RemoteValueController::GetParameter(MULTIPLIER_MAX_PROBABILITY, 0.7f);
        PointsManager* points = PointsManager::Instance();
        const int distance = points != nullptr ? points->GetCurrentTotalDistance() : 0;
        if (distance < fake) {
            multiplier = engine::Random::Range(low, high + 1);
        } else if (engine::Random::value() < probability) {
            multiplier = high;
        } else {
            multiplier = engine::Random::Range(low, high);
        }
    }
    currentVideoMultiplier = multiplier;
    totalVideoReward = multiplier * ResultCoins();
    GameText::SetValueTxt(videoRewardTxt.get(), totalVideoReward);
    if (videoMultiplierTxt) {
        videoMultiplierTxt->SetText("x" + std::to_string(multiplier));
    }
    for (const auto& text : getButtonTxts) {
        GameText::SetValueTxt(text.get(), ResultCoins());
    }
    GameText::SetValueTxt(earnedVideoRewardTxt.get(), totalVideoReward, "EARNED: ");
}

bool ResultScreenManager::SkipAsked() const {
    return input::Input::GetMouseButton(0) || input::Input::anyKeyDown();
}

void ResultScreenManager::Tick(int& ticks) {
    if (ticks % 5 == 0) {
        Vibration::PlayMediumVibe(true);
        if (SfxManager* sfx = SfxManager::Instance()) {
            sfx->PlaySound(tickAlternate_ ? ClipType::resultPageTick : ClipType::resultPageTick2, 1,
                           tickPitch_, 0, false);
        }
        tickAlternate_ = !tickAlternate_;
        tickPitch_ += 0.01f;
    }
    ++ticks;
}

engine::Routine ResultScreenManager::CountStage(engine::Handle<ui::Text> text, long long target,
                                                long long step, bool distance) {
    long long value = 0;
    int ticks = 0;
    tickPitch_ = 1;
    do {
        if (distance) {
            GameText::SetValueTxt(text.get(), value);
        } else if (text) {
            text->SetText(std::to_string(value));
        }
        Tick(ticks);
        value = std::min(value + step, target);
        if (distance && finishedLevel && barTargetEnabled &&
            static_cast<double>(value) >= 500.0 * progressBarScale) {
            barTargetEnabled->SetActive(true);
        }
        co_await engine::NextFrame{};
        if (SkipAsked()) {
            skipping_ = true;
        }
    } while (value < target && !skipping_);
    if (distance) {
        GameText::SetValueTxt(text.get(), target);
    } else if (text) {
        text->SetText(std::to_string(target));
    }
}

engine::Routine ResultScreenManager::CountUp() {
    countingUp_ = true;
    skipping_ = false;
    co_await engine::WaitSeconds{0.125f};
    const double physicsStep = engine::Time::fixedDeltaTime();
    co_await CountStage(resultTxt, totalDistance,
                        StageStep(totalDistance, physicsStep * 220, distanceAnimDuration), true);
    if (finishedLevel && barTargetEnabled) {
        barTargetEnabled->SetActive(true);
    }
    SlideIn(rewardAnim);
    if (!skipping_) {
        co_await engine::WaitSeconds{0.375f};
    }
    co_await CountStage(rewardTxt, totalReward, StageStep(totalReward, 25, rewardAnimDuration),
                        false);
    SlideIn(bonusAnim);
    if (!skipping_) {
        co_await engine::WaitSeconds{0.375f};
    }
    co_await CountStage(bonusTxt, totalBonus, StageStep(totalBonus, 25, bonusAnimDuration), false);
    Play(ClipType::buttonSlide);
    co_await engine::WaitSeconds{0.1f};
    if (finishedLevel && firstTimeLevelUnlocked) {
        SlideIn(nextLevelAnim);
        co_await engine::WaitSeconds{0.35f};
    } else {
        co_await engine::WaitSeconds{0.75f};
        SlideIn(getButtonAnim);
        Play(ClipType::buttonSlide);
        co_await engine::WaitSeconds{0.35f};
    }
    countingUp_ = false;
    OnResultPageAnimationEndedEvent.Raise();
}

void ResultScreenManager::Grant(long long amount, bool withCoinsAnim) {
    if (CoinsManager* coins = CoinsManager::Instance()) {
        const auto limit = static_cast<long long>(std::numeric_limits<std::uint32_t>::max());
        coins->AddCoins(static_cast<std::uint32_t>(std::clamp(amount, 0LL, limit)), true,
                        withCoinsAnim);
    }
}

void ResultScreenManager::AddResultCoins(EventType eventType, bool withCoinsAnim) {
    if (!needToAddResultCoins) {
        return;
    }
    needToAddResultCoins = false;
    Grant(ResultCoins(), withCoinsAnim);
    EventManager::LogGetCoinsEvent(eventType, ResultCoins(), 1);
}

void ResultScreenManager::AddCoinsForVideo(EventType eventType, bool withCoinsAnim) {
    if (!needToAddResultCoins) {
        return;
    }
    needToAddResultCoins = false;
    Grant(totalVideoReward, withCoinsAnim);
    EventManager::LogGetCoinsEvent(eventType, totalVideoReward, currentVideoMultiplier);
}

void ResultScreenManager::RestartLevel() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->RestartLevel();
    }
}

void ResultScreenManager::ButtonGet() {
    OnResultPageClosedEvent.Raise();
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ResetVideoCounter();
    }
    Play(ClipType::buttonDown);
    AddResultCoins(EventType::RESULT_GET, false);
    if (GameManager* manager = GameManager::Instance()) {
        manager->PrepareRateMeOrInterstitial();
    }
    RestartLevel();
}

void ResultScreenManager::ButtonVideoAd() {
    StopRoutine(countUp_);
    countingUp_ = false;
    Play(ClipType::buttonDown);
    if (itsFreeRewardVideo) {
        AddCoinsForVideo(EventType::RESULT_GET, false);
        GameManager* manager = GameManager::Instance();
        if (manager != nullptr) {
            manager->PrepareRateMeOrInterstitial();
        }
        LevelSelectController* levels = LevelSelectController::Instance();
        if (firstTimeLevelUnlocked && levels != nullptr) {
            levels->SetCurrentLevel(levels->CurrentSelectedLevelIndex() + 1);
            LVPluginsBinding::showInterstitialAd = false;
        }
        if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
            binding->ResetVideoCounter();
        }
        OnResultPageClosedEvent.Raise();
        RestartLevel();
        return;
    }
    videoAdWasUsed = true;
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ShowVideo(BonusType::result_page_multiplier);
    }
}

void ResultScreenManager::ButtonContinue() {
    OnResultPageClosedEvent.Raise();
    Play(ClipType::buttonDown);
    if (GameManager* manager = GameManager::Instance()) {
        manager->PrepareRateMeOrInterstitial();
    }
    LVPluginsBinding::showInterstitialAd = false;
    RestartLevel();
}

void ResultScreenManager::ButtonNextLevel() {
    Play(ClipType::buttonDown);
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ResetVideoCounter();
    }
    if (itsFreeRewardVideo) {
        AddCoinsForVideo(EventType::RESULT_GET, false);
    } else {
        AddResultCoins(EventType::RESULT_GET, false);
    }
    if (LevelSelectController* levels = LevelSelectController::Instance()) {
        levels->SetCurrentLevel(levels->CurrentSelectedLevelIndex() + 1);
    }
    LVPluginsBinding::showInterstitialAd = false;
    RestartLevel();
}

void ResultScreenManager::AddVideoReward() {
    MultiplierNeedle::StopCounter(true);
    AddCoinsForVideo(EventType::RESULT_MULTIPLIER, true);
}

void ResultScreenManager::VideoAdCancelOrFail() {
    videoAdWasUsed = false;
    MultiplierNeedle::StartCounter();
}

}  // namespace game

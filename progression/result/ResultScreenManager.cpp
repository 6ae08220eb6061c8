/*
 * Runs the result board from its first show to the restart of the level. That first show settles
 * the run's figures, best score, unlock and video multiplier, then starts a routine that counts
 * the numbers up and slides in the ways out; later shows only redraw the layout. The buttons pay
 * through two grant methods that share needToAddResultCoins, so the first to run pays and the
 * other finds nothing left. A video press stops the count, and the page then goes on from the
 * video's outcome, kept in videoAdWasUsed.
 */
#include "progression/result/ResultScreenManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "content/gametext/SetTextParameter.h"
#include "gameplay/analytics/EventManager.h"
#include "gameplay/display/FlagMarker.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/points/PointsManager.h"
#include "progression/result/MultiplierIndicator.h"
#include "progression/result/ResultPageParticleController.h"
#include "progression/text/GameText.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

// These keys name data already stored on players' devices: ShowBestScore writes them and the
// static getters read them, so renaming one loses the stored value.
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

// The page's needle when the scene has one that is switched on.
MultiplierIndicator* Needle() {
    MultiplierIndicator* needle = MultiplierIndicator::Instance();
    return needle != nullptr && needle->MultiplierTypeID() > 0 ? needle : nullptr;
}

// Works byte by byte; in the "C" locale only a to z change, and the bytes of other UTF-8 letters
// stay as they are. The cast to unsigned char is needed because toupper is undefined for negative
// values other than EOF.
std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

// Reads 0 when nothing is stored, so a first run of any distance above 0 is a new best.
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
            // Cleared before the checks, so a failed load does not leave the finish of the level
            // before. Of several triggers the first one found, in the order of the roots, is
            // taken.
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
        boardHide_ = boards->OnBoardHide.Connect([this](Board board) { OnBoardHide(board); });
    }
    // Filled by position, so this order must match the fields of ResultPageLayout. Neighbours of
    // the same handle type, such as nextLevelAnim and nextLevel2Anim, would swap without a compile
    // error.
    layout_ = {rewardAnim,
               bonusAnim,
               multiplierContentAnim,
               videoButtonAnim,
               getButtonAnim,
               continueButtonAnim,
               nextLevelAnim,
               nextLevel2Anim,
               videoAdRewardAnim,
               getButtonTransformDelta,
               nextLevelButtonTransformDelta,
               nextLevelTxt,
               nextLevelImage,
               nextLevel2Txt,
               nextLevel2Image};
    layout_.SnapOut();
    showBoardAnimOnlyOnce = true;
}

// The callbacks hold `this`, so they must be cut off before the object goes.
void ResultScreenManager::OnDestroy() {
    boardShow_.Disconnect();
    boardHide_.Disconnect();
    levelLoaded_.Disconnect();
}

// Adds the size of the amount, whatever its sign: -50 adds 50. The total stops at 4,294,967,295,
// the same limit Grant clamps to.
void ResultScreenManager::AddTotalReward(long long val) {
    const long long magnitude = val < 0 ? -val : val;
    totalReward = std::min(totalReward + magnitude,
                           static_cast<long long>(std::numeric_limits<std::uint32_t>::max()));
}

void ResultScreenManager::SetResultPageParticles(bool state) {
    if (ResultPageParticleController* particles = resultPageParticleController.get()) {
        if (state) {
            particles->Enable();
        } else {
            particles->Disable();
        }
    }
}

RunEnding ResultScreenManager::ending() const {
    if (!finishedLevel) {
        return RunEnding::short_of_finish;
    }
    return firstTimeLevelUnlocked ? RunEnding::unlocks_next : RunEnding::next_already_open;
}

void ResultScreenManager::OnBoardShow(Board board) {
    if (board != Board::resultPage) {
        return;
    }
    // The first show starts the count; a later one is a return from another board and must not
    // count or settle the run again. videoAdWasUsed then tells a page with a video behind it from
    // one without.
    if (showBoardAnimOnlyOnce) {
        showBoardAnimOnlyOnce = false;
        ShowResultPage();
    } else if (videoAdWasUsed) {
        layout_.ShowAfterVideo(ending());
        Play(ClipType::buttonSlide);
    } else {
        layout_.ShowWithoutVideo(ending());
        Play(ClipType::buttonSlide);
    }
}

void ResultScreenManager::OnBoardHide(Board board) {
    if (board != Board::resultPage) {
        return;
    }
    layout_.HideWithBoard();
}

void ResultScreenManager::ShowResultPage() {
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    itsFreeRewardVideo = binding != nullptr && binding->ItsFreeRV();
    if (MultiplierIndicator* needle = Needle()) {
        needle->StartCounter();
    }
    Play(ClipType::resultPageShow);
    LevelSelectController* levels = LevelSelectController::Instance();
    // Read before the labels and before bar_ is filled, since both use it. With a scale of 2 the
    // labels read 200, 400, 600 and so on.
    progressBarScale = levels != nullptr ? levels->GetResultBarScaleForCurrentLevel() : 1.0f;
    for (std::size_t i = 0; i < progressBarTxts.size(); ++i) {
        content::SetTextParameter::SetValueTxt(
            progressBarTxts[i].get(),
            GameText::Nearest(static_cast<double>(i + 1) * 100 * progressBarScale));
    }
    needToAddResultCoins = true;
    // A level without a finish trigger counts as not finished.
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
    content::SetTextParameter::ClearValueTxt(resultTxt.get());
    ShowBestScore();

    // The coin multiplier is an editor value in single precision, and the product stays in it:
    // 0.1 x 25 is the tie 2.5, which goes to the even 2.
    const CarParameterManager* parameters = CarParameterManager::Instance();
    const float coinMultiplier =
        parameters != nullptr ? parameters->GetCurrentCoinMultiplier() : 1.0f;
    const float bonus = coinMultiplier * static_cast<float>(totalReward);
    totalBonus = GameText::Nearest(bonus);
    // A fifth of the rounded bonus, not of the reward: a reward of 1000 with a multiplier of 0.5
    // gives a bonus of 500 and 100 more by the car, so ResultCoins is 1600.
    const float byCar = static_cast<float>(totalBonus) * 0.2f;
    totalBonusByCar = itsCarWithMoreCoinsBonus ? GameText::Nearest(byCar) : 0;

    if (finishedLevel && levels != nullptr) {
        // Asked before UnlockNextLevel, which would otherwise make a fresh unlock look like a
        // level that was open before, and the page would offer the wrong ways out.
        firstTimeLevelUnlocked = !levels->IsNextLevelUnlocked();
        if (firstTimeLevelUnlocked) {
            EventManager::LogGameplayEvent(EventType::UNLOCKED_NEW_LEVEL);
        }
        levels->UnlockNextLevel();
    }
    // Has to follow the bonus sums, because the texts it fills are worked out from ResultCoins.
    ChooseVideoMultiplier();

    // bar_ takes copies of the scale and the finish flag, so it is filled after both are known and
    // before the count uses it. An earlier count is stopped first, or two routines would write the
    // same texts.
    bar_ = {progressBar,      progressBarEnd,   barPointer,
            barTargetEnabled, progressBarScale, finishedLevel};
    StopRoutine(countUp_);
    countUp_ = StartRoutine(CountUp());
}

void ResultScreenManager::ShowBestScore() {
    const int best = BestScore();
    std::string shown;
    // Strictly greater: a run that only equals the best keeps the old marker and shows the old
    // highscore line.
    if (best < totalDistance) {
        // The best score and its marker are stored together or not at all.
        engine::SettingsTransaction newBest(engine::Settings());
        engine::Settings().SetInt(kBestScoreKey, totalDistance);
        engine::Vector3 at;
        bool onRamp = false;
        if (marker) {
            // The assigned marker comes first, and the scene's FlagMarker only stands in when
            // there is none.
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
            // Only the first "{0}" is replaced, 3 being its length: "{0}m" with a best of 850
            // becomes "850m". Only the counter's caption is put in capitals; the value keeps its
            // case.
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
    // With a needle on the page the current value stays for now, and ButtonVideoAd replaces it
    // with what the needle stops at. Without one the multiplier is drawn here, once per run.
    int multiplier = currentVideoMultiplier;
    if (Needle() == nullptr) {
        const int fake = RemoteValueController::GetParameter(FAKE_DISTANCE, 300);
        const int low = RemoteValueController::GetParameter(MULTIPLIER_MIN, DEFAULT_MULTIPLIER_MIN);
        const int high =
            RemoteValueController::GetParameter(MULTIPLIER_MAX, DEFAULT_MULTIPLIER_MAX);
        const float probability =
            RemoteValueController::GetParameter(MULTIPLIER_MAX_PROBABILITY, 0.7f);
        PointsManager* points = PointsManager::Instance();
        const int distance = points != nullptr ? points->GetCurrentTotalDistance() : 0;
        // Short runs draw from the whole range, high included through the + 1. From the threshold
        // on, high comes with the given probability, and the other draws are given high itself as
        // their bound. With the defaults 3, 4 and 0.7, a run of 300 or more gets 4 in about 70% of
        // cases.
        if (distance < fake) {
            multiplier = engine::Random::Range(low, high + 1);
        } else if (engine::Random::value() < probability) {
            multiplier = high;
        } else {
            multiplier = engine::Random::Range(low, high);
        }
    }
    currentVideoMultiplier = multiplier;
    ShowVideoTexts();
}

void ResultScreenManager::ShowVideoTexts() {
    // The sum shown here is the very one AddCoinsForVideo grants, so this must run again whenever
    // the multiplier changes. 1600 coins at x4 show and pay 6400. The get buttons show the plain
    // 1600.
    totalVideoReward = currentVideoMultiplier * ResultCoins();
    content::SetTextParameter::SetValueTxt(videoRewardTxt.get(), totalVideoReward);
    if (videoMultiplierTxt) {
        videoMultiplierTxt->SetText("x" + std::to_string(currentVideoMultiplier));
    }
    for (const auto& text : getButtonTxts) {
        content::SetTextParameter::SetValueTxt(text.get(), ResultCoins());
    }
    content::SetTextParameter::SetValueTxt(earnedVideoRewardTxt.get(), totalVideoReward,
                                           "EARNED: ");
}

// Each stage is awaited to its end before the next begins. The pauses between stages fall away
// once the player has skipped. ButtonVideoAd can stop the routine at any wait, and then neither
// the way out nor the ended event below is reached.
engine::Routine ResultScreenManager::CountUp() {
    countingUp_ = true;
    counter_.Begin();
    bar_.Reset();
    co_await engine::WaitSeconds{0.125f};
    const double physicsStep = engine::Time::fixedDeltaTime();
    // The base step grows with the physics step: at 0.02 s it is 4.4 per tick, which Step fits to
    // the target and the duration. The stage gets a pointer to bar_, a member, so it stays valid
    // while the routine is suspended.
    co_await counter_.Stage(
        resultTxt, totalDistance,
        ResultCountUp::Step(totalDistance, physicsStep * 220, distanceAnimDuration), true, &bar_);
    if (finishedLevel) {
        bar_.LightFinishMark();
    }
    if (GuiRectAnim* line = rewardAnim.get()) {
        line->Show();
    }
    if (!counter_.skipping()) {
        co_await engine::WaitSeconds{0.375f};
    }
    co_await counter_.Stage(rewardTxt, totalReward,
                            ResultCountUp::Step(totalReward, 25, rewardAnimDuration), false,
                            nullptr);
    if (GuiRectAnim* line = bonusAnim.get()) {
        line->Show();
    }
    if (!counter_.skipping()) {
        co_await engine::WaitSeconds{0.375f};
    }
    co_await counter_.Stage(bonusTxt, totalBonus,
                            ResultCountUp::Step(totalBonus, 25, bonusAnimDuration), false, nullptr);
    layout_.OfferVideo();
    Play(ClipType::buttonSlide);
    co_await engine::WaitSeconds{0.1f};
    // A fresh unlock brings its button 0.1 s after the video offer. The other endings hold it back
    // 0.75 s more, so the video offer stands alone for a while. The closing 0.35 s passes before
    // the page counts as settled.
    if (ending() == RunEnding::unlocks_next) {
        layout_.ShowWayOut(RunEnding::unlocks_next);
        co_await engine::WaitSeconds{0.35f};
    } else {
        co_await engine::WaitSeconds{0.75f};
        layout_.ShowWayOut(ending());
        Play(ClipType::buttonSlide);
        co_await engine::WaitSeconds{0.35f};
    }
    countingUp_ = false;
    OnResultPageAnimationEndedEvent.Raise();
}

void ResultScreenManager::Grant(long long amount, bool withCoinsAnim) {
    if (CoinsManager* coins = CoinsManager::Instance()) {
        // Clamped before the cast, which would otherwise wrap: 5,000,000,000 is granted as
        // 4,294,967,295, and a negative amount as 0.
        const auto limit = static_cast<long long>(std::numeric_limits<std::uint32_t>::max());
        coins->AddCoins(static_cast<std::uint32_t>(std::clamp(amount, 0LL, limit)), true,
                        withCoinsAnim);
    }
}

void ResultScreenManager::AddResultCoins(EventType eventType, bool withCoinsAnim) {
    if (!needToAddResultCoins) {
        return;
    }
    // Cleared before the grant, and shared with AddCoinsForVideo, so a second press or another way
    // out pays nothing more and logs nothing.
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

void ResultScreenManager::MakeNextLevelCurrent() {
    LevelSelectController* levels = LevelSelectController::Instance();
    if (!finishedLevel || levels == nullptr) {
        return;
    }
    const int next = levels->CurrentSelectedLevelIndex() + 1;
    // On the last level nothing changes: with 10 levels and index 9 current, next is 10, which is
    // out of range.
    if (next < static_cast<int>(levels->LevelParameters().size()) &&
        levels->IsLevelUnlocked(next)) {
        levels->SetCurrentLevel(next);
    }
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
    // The coins are granted before RestartLevel, which ends this page. The current level stays
    // selected, unlike in ButtonNextLevel.
    AddResultCoins(EventType::RESULT_GET, false);
    if (GameManager* manager = GameManager::Instance()) {
        manager->PrepareRateMeOrInterstitial();
    }
    RestartLevel();
}

void ResultScreenManager::ButtonVideoAd() {
    // One video per page: a second press while the first is on its way, or after it was
    // watched, changes nothing.
    if (videoAdWasUsed || videoAction_.IsRunning()) {
        return;
    }
    // The count must not go on behind the video, where it would slide in ways out. Stopping it
    // skips the routine's own last lines, so countingUp_ is cleared here.
    StopRoutine(countUp_);
    countingUp_ = false;
    Play(ClipType::buttonDown);
    MultiplierIndicator* needle = Needle();
    if (needle == nullptr) {
        ButtonVideoAdAction();
        return;
    }
    // The needle is stopped before it is read, so that the multiplier paid is the one it rests on.
    // The texts and the reward are then worked out anew from it.
    needle->StopCounter(true);
    currentVideoMultiplier = needle->GetCurrentMultiplier();
    ShowVideoTexts();
    // The delay leaves the stopped needle in view for a moment, half as long when no video
    // follows. Until the action runs, the running handle is what turns further presses away.
    videoAction_ =
        CallLater(itsFreeRewardVideo ? 0.625f : 1.25f, [this] { ButtonVideoAdAction(); });
}

void ResultScreenManager::ButtonVideoAdAction() {
    // A free reward needs no video: it pays the multiplied coins at once and leaves the page. Only
    // a level unlocked by this run is made current; one that was open before is left for the
    // player to choose.
    if (itsFreeRewardVideo) {
        // The coins and the next level chosen with them are stored together or not at all.
        engine::SettingsTransaction collect(engine::Settings());
        AddCoinsForVideo(EventType::RESULT_GET, false);
        if (GameManager* manager = GameManager::Instance()) {
            manager->PrepareRateMeOrInterstitial();
        }
        if (firstTimeLevelUnlocked) {
            MakeNextLevelCurrent();
            LVPluginsBinding::showInterstitialAd = false;
        }
        if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
            binding->ResetVideoCounter();
        }
        OnResultPageClosedEvent.Raise();
        RestartLevel();
        return;
    }
    // Set before the request, so that a failure reported during the call can clear it again; set
    // afterwards, it would hide that failure and block another try.
    videoAdWasUsed = true;
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    if (binding != nullptr) {
        binding->ShowVideo(BonusType::result_page_multiplier);
    }
    // A request the binding did not take would leave the page waiting for a video that never
    // comes, its count stopped before it placed the way out: go back to the page without it.
    if (binding == nullptr || binding->bonusType != BonusType::result_page_multiplier) {
        engine::Console::LogWarning(
            "ResultScreenManager: the result video did not start; the page goes on without it",
            &gameObject());
        // The first call gives back the offer and clears the used mark; the second places the ways
        // out that the stopped count may not have reached.
        VideoAdCancelOrFail();
        layout_.ShowWithoutVideo(ending());
        Play(ClipType::buttonSlide);
    }
}

// Grants nothing: the page offers continue only after a watched video, and AddVideoReward has paid
// by then.
void ResultScreenManager::ButtonContinue() {
    OnResultPageClosedEvent.Raise();
    Play(ClipType::buttonDown);
    if (GameManager* manager = GameManager::Instance()) {
        manager->PrepareRateMeOrInterstitial();
    }
    // Set after PrepareRateMeOrInterstitial, so that false is the value in force at the restart.
    LVPluginsBinding::showInterstitialAd = false;
    RestartLevel();
}

void ResultScreenManager::ButtonNextLevel() {
    Play(ClipType::buttonDown);
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ResetVideoCounter();
    }
    {
        // The coins and the next level chosen with them are stored together or not at all.
        engine::SettingsTransaction collect(engine::Settings());
        // After a watched video this pays nothing, as the grant flag is already down, and the
        // button only moves on to the next level. The block ends the transaction before the
        // restart.
        if (itsFreeRewardVideo) {
            AddCoinsForVideo(EventType::RESULT_GET, false);
        } else {
            AddResultCoins(EventType::RESULT_GET, false);
        }
        MakeNextLevelCurrent();
    }
    LVPluginsBinding::showInterstitialAd = false;
    RestartLevel();
}

// Pays for a watched video but does not leave the page; the player goes on by continue or the
// next-level button.
void ResultScreenManager::AddVideoReward() {
    if (MultiplierIndicator* needle = Needle()) {
        needle->StopCounter(true);
        needle->DisableInputBlockers();
    }
    layout_.VideoWatched();
    AddCoinsForVideo(EventType::RESULT_MULTIPLIER, true);
}

void ResultScreenManager::VideoAdCancelOrFail() {
    const BoardManager* boards = BoardManager::Instance();
    // If another board is still in front, the layout is left alone: with the used mark cleared,
    // OnBoardShow brings the page back through ShowWithoutVideo. The needle runs again, so a new
    // press stops it afresh.
    if (boards != nullptr && boards->CurrentBoardIs(Board::resultPage)) {
        layout_.VideoBack();
    }
    videoAdWasUsed = false;
    if (MultiplierIndicator* needle = Needle()) {
        needle->StartCounter();
    }
}

}  // namespace game

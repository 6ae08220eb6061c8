/*
 * Pays coins for the time the player was away and offers a multiplied payment for watching a
 * video. The stored start time drives it: pausing or quitting writes it, and a return or a listed
 * board starts Check, which waits for the remote values and a video before showing the board.
 * ShowValues turns the elapsed time into coins, and ButtonGet or AddVideoReward pays them,
 * restarts the time and closes the board. collected_ limits each showing to one payment, and
 * showAfterVideoWatched marks a video in progress.
 */
#include "progression/offline/OfflineEarningsManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/gametext/SetTextParameter.h"
#include "gameplay/analytics/EventManager.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/runflow/StoredUnixTime.h"
#include "gameplay/sound/SfxManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/rateme/RateMeController.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/utils/ApplicationPauseHelper.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

// The check waits for the remote values in steps of game time, then looks for a video once a
// second of real time, this many times.
constexpr float kConfigPollSeconds = 0.25f;
constexpr float kVideoLookSeconds = 1;
constexpr int kVideoLooks = 10;
// Real seconds from a collect to the board's close.
constexpr float kCloseAfterGet = 0.1f;
constexpr float kCloseAfterVideo = 2;

bool Contains(const std::vector<Board>& boards, Board board) {
    return std::find(boards.begin(), boards.end(), board) != boards.end();
}

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

// Without a binding the answer is no, so Check gives up after its looks.
bool VideoAvailable() {
    const LVPluginsBinding* binding = LVPluginsBinding::Instance();
    return binding != nullptr && binding->IsVideoAvailable(BonusType::offline_earnings);
}

}  // namespace

// Reads 0 when no time is stored, which CanShowOfflineEarnings takes as no absence to pay for.
std::int64_t OfflineEarningsManager::OfflineEarningsTimeStart() {
    return StoredUnixTime::Read(OfflineEarningsTimeStartKey, 0);
}

void OfflineEarningsManager::SetOfflineEarningsTimeStart(std::int64_t seconds) {
    StoredUnixTime::Write(OfflineEarningsTimeStartKey, seconds);
}

void OfflineEarningsManager::Awake() {
    SceneSingleton<OfflineEarningsManager>::Awake();
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShow_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
        boardHide_ = boards->OnBoardHide.Connect([this](Board board) { OnBoardHide(board); });
    }
    if (GameManager* manager = GameManager::Instance()) {
        // Pauses are followed from the game's initialization on; earlier ones neither store a time
        // nor start a check.
        gameInited_ = manager->OnGameInited.Connect([this] {
            pause_ = ApplicationPauseHelper::ApplicationPausedEvent().Connect(
                [this](bool paused) { OnPause(paused); });
        });
    }
}

void OfflineEarningsManager::OnDestroy() {
    boardShow_.Disconnect();
    boardHide_.Disconnect();
    gameInited_.Disconnect();
    pause_.Disconnect();
}

void OfflineEarningsManager::OnApplicationQuit() {
    SetOfflineEarningsTimeStart(GameManager::GetNowSeconds());
}

void OfflineEarningsManager::OnPause(bool paused) {
    if (!paused) {
        TryShowOfflineEarnings(false);
        return;
    }
    const BoardManager* boards = BoardManager::Instance();
    const bool boardUp = boards != nullptr && boards->CurrentBoardIs(Board::offlineEarnings);
    // While the board is up or a video runs, the reward is not yet collected. Moving the start
    // time to now would shrink it the next time ShowValues computes it.
    if (!showAfterVideoWatched && !boardUp) {
        SetOfflineEarningsTimeStart(GameManager::GetNowSeconds());
    }
}

bool OfflineEarningsManager::CanShowOfflineEarnings() const {
    if (RateMeController::showRateMeAtSceneReload) {
        return false;
    }
    const std::int64_t since = OfflineEarningsTimeStart();
    if (since == 0) {
        return false;
    }
    const BoardManager* boards = BoardManager::Instance();
    if (boards != nullptr && Contains(ignoreOnBoards, boards->CurrentBoard())) {
        return false;
    }
    if (!DebugController::GetDebugValue(DebugValueType::HUD_ENABLED) ||
        DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD)) {
        return false;
    }
    // The absence must be longer than the minimum, not equal to it. A clock set back gives a
    // negative difference and so no reward.
    return GameManager::GetNowSeconds() - since > kMinSecondsAway;
}

void OfflineEarningsManager::TryShowOfflineEarnings(bool itsFromStart) {
    if (!CanShowOfflineEarnings()) {
        return;
    }
    // A new request replaces the running check, so two of them cannot both open the board.
    StopRoutine(check_);
    check_ = StartRoutine(Check(itsFromStart));
}

engine::Routine OfflineEarningsManager::Check(bool itsFromStart) {
    co_await engine::EndOfFrame{};
    while (!RemoteValueController::IsConfigReady()) {
        co_await engine::WaitSeconds{kConfigPollSeconds};
    }
    // The first look comes at once and a wait follows each failed one except the last: ten looks
    // with nine waits, so the check gives up after about nine real seconds.
    for (int look = 1; !VideoAvailable(); ++look) {
        if (look >= kVideoLooks) {
            co_return;
        }
        co_await engine::WaitRealSeconds{kVideoLookSeconds};
    }
    co_await engine::EndOfFrame{};
    // Asked again because the waits may have taken seconds, in which the current board or the
    // start time can have changed.
    if (!CanShowOfflineEarnings()) {
        co_return;
    }
    if (itsFromStart) {
        // Set when the board is about to show, not when the check starts, so a check that found no
        // video lets the next listed board try again.
        showedFromStartInThisSession = true;
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boards->ShowBoard(Board::offlineEarnings);
    }
}

void OfflineEarningsManager::OnBoardShow(Board board) {
    if (Contains(boardsToCheckingVideo, board) && !showedFromStartInThisSession) {
        TryShowOfflineEarnings(true);
    }
    if (board == Board::gamePlay) {
        // Comes after the start above, so entering gameplay also cancels a check that this same
        // event has just begun.
        StopRoutine(check_);
    }
    if (board == Board::offlineEarnings) {
        if (showAfterVideoWatched) {
            // Back from the video: the board keeps what it showed.
            showAfterVideoWatched = false;
            return;
        }
        ShowValues();
    }
}

void OfflineEarningsManager::OnBoardHide(Board board) {
    // The offline board and the waiting board are passing steps, so the board beneath them stays
    // the one to return to.
    if (board != Board::offlineEarnings && board != Board::waitForPM) {
        boardToBack = board;
    }
}

void OfflineEarningsManager::ShowValues() {
    // A fresh showing may be paid once again.
    collected_ = false;
    if (GameManager::inGameplay) {
        // Holds the game still behind the board; Close sets the scale back to 1.
        engine::Time::SetTimeScale(0);
    }
    const CarParameterManager* upgrades = CarParameterManager::Instance();
    const float coinMultiplier = upgrades != nullptr ? upgrades->GetCurrentCoinMultiplier() : 1.0f;
    const OfflineReward reward = OfflineReward::For(
        GameManager::GetNowSeconds() - OfflineEarningsTimeStart(), coinMultiplier);
    offlineEarningCoinsValue = reward.base;
    offlineEarningBonusCoinsValue = reward.bonus;
    offlineEarningsTotalCoinsValue = reward.total;
    for (const auto& text : rewardTxts) {
        content::SetTextParameter::SetValueTxt(text.get(), offlineEarningsTotalCoinsValue);
    }
    content::SetTextParameter::SetValueTxt(
        videoRewardTxt.get(),
        static_cast<long long>(currentMultiplier) * offlineEarningsTotalCoinsValue);
    if (ui::Text* text = multiplierTxt.get()) {
        text->SetText("x" + std::to_string(currentMultiplier));
    }
    Play(ClipType::buttonSlide);
}

void OfflineEarningsManager::ButtonGet() {
    if (collected_) {
        return;
    }
    // The board stays up for a moment after the press, and a second press in that time must not
    // pay again.
    collected_ = true;
    Play(ClipType::buttonDown);
    AddCoins(offlineEarningsTotalCoinsValue, 1, EventType::OFFLINE_EARNINGS_GET);
    // The next absence counts from the collection, so the same time is not paid twice.
    SetOfflineEarningsTimeStart(GameManager::GetNowSeconds());
    Close(kCloseAfterGet);
}

void OfflineEarningsManager::ButtonWatchAd() {
    if (collected_ || showAfterVideoWatched) {
        return;
    }
    Play(ClipType::buttonDown);
    // Set before the video is requested, so a pause during it already finds the flag and leaves
    // the start time alone.
    showAfterVideoWatched = true;
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    if (binding != nullptr) {
        binding->ShowVideo(BonusType::offline_earnings);
    }
    // A request the binding did not take brings no video and no board back: the board stays
    // as it is and recomputes at its next showing.
    if (binding == nullptr || binding->bonusType != BonusType::offline_earnings) {
        engine::Console::LogWarning(
            "OfflineEarningsManager: the offline-earnings video did not start", &gameObject());
        showAfterVideoWatched = false;
    }
}

void OfflineEarningsManager::AddVideoReward() {
    if (collected_) {
        return;
    }
    collected_ = true;
    const long long earned =
        static_cast<long long>(offlineEarningsTotalCoinsValue) * currentMultiplier;
    content::SetTextParameter::SetValueTxt(earnedVideoRewardTxt.get(), earned, "EARNED: ");
    if (GuiRectAnim* anim = earnedVideoRewardAnim.get()) {
        anim->Show();
    }
    // Takes the plain total and the multiplier separately, since AddCoins multiplies them itself.
    // A total of 150 with a multiplier of 3 adds 450, the amount shown in the text.
    AddCoins(offlineEarningsTotalCoinsValue, currentMultiplier,
             EventType::OFFLINE_EARNINGS_MULTIPLIER);
    SetOfflineEarningsTimeStart(GameManager::GetNowSeconds());
    Close(kCloseAfterVideo);
}

void OfflineEarningsManager::VideoAdCancelOrFail() {
    // Nothing is paid and the start time stays, so the player can still collect or ask for another
    // video.
    showAfterVideoWatched = false;
}

void OfflineEarningsManager::AddCoins(int coins, int multiplier, EventType eventType) {
    // Kept within what the unsigned 32-bit parameter holds: a negative product would otherwise
    // wrap to a huge amount. The event logs the clamped amount too.
    const long long amount = std::clamp(static_cast<long long>(coins) * multiplier, 0LL,
                                        static_cast<long long>(UINT32_MAX));
    if (CoinsManager* manager = CoinsManager::Instance()) {
        manager->AddCoins(static_cast<std::uint32_t>(amount), true, true);
    }
    EventManager::LogGetCoinsEvent(eventType, amount, multiplier);
}

void OfflineEarningsManager::Close(float delay) {
    if (BoardManager* boards = BoardManager::Instance()) {
        // Done at once, ahead of the delay, while the board itself waits for the callback below.
        boards->HideControlsImmediately();
    }
    CallLater(
        delay,
        [this] {
            if (GuiRectAnim* anim = earnedVideoRewardAnim.get()) {
                anim->Hide();
            }
            if (BoardManager* boards = BoardManager::Instance()) {
                const bool overlay = boardToBack == Board::offlineEarnings ||
                                     boardToBack == Board::waitForPM ||
                                     boardToBack == Board::rateMe;
                // Returning to a board that is itself a passing overlay would bring it up again,
                // so playMenu is shown instead; a boardToBack of rateMe ends there.
                boards->ShowBoard(overlay ? Board::playMenu : boardToBack);
            }
            if (GameManager::inGameplay) {
                engine::Time::SetTimeScale(1);
            }
        },
        engine::TimeKind::Real);
}

}  // namespace game

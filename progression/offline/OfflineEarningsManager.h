#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/analytics/EventType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "progression/boards/Board.h"
#include "progression/offline/OfflineReward.h"
#include "progression/utils/SceneSingleton.h"

namespace ui {
class Text;
}

namespace game {

class GuiRectAnim;

// Pays the player for time away. When the play menu shows after more than 900 s without play
// (since the stored "oets": the last quit, pause or collect), and a rewarded video is ready,
// the offline-earnings board offers the coins: get takes them, the video pays `currentMultiplier`
// times as much. A resume from a pause checks again. The board closes after a short delay in
// real time, and the coins are granted once per opening of the board whatever is tapped.
//
// "oets" is written at every pause (unless the board or its video is up), at quit and at every
// collect, never at start, so a first launch shows nothing; play after the last pause counts as
// time away when a later check fires without a quit in between.
class OfflineEarningsManager final : public SceneSingleton<OfflineEarningsManager> {
public:
    static constexpr const char* OfflineEarningsTimeStartKey = "oets";
    // Seconds away after which the board may show.
    static constexpr int kMinSecondsAway = 900;

    // The video's factor.
    int currentMultiplier = 4;
    // Showing one of these may start the check; the board never shows over the others.
    std::vector<Board> boardsToCheckingVideo{Board::playMenu, Board::liveOps_playMenu};
    std::vector<Board> ignoreOnBoards{Board::offlineEarnings, Board::waitForPM, Board::gamePlay,
                                      Board::rateMe};
    // The board was shown by a check that a menu show started, in this process.
    static inline bool showedFromStartInThisSession = false;

    int offlineEarningCoinsValue = 0;
    int offlineEarningBonusCoinsValue = 0;
    int offlineEarningsTotalCoinsValue = 0;
    Board boardToBack = Board::playMenu;
    // A video was started from the board and has not ended.
    bool showAfterVideoWatched = false;

    std::vector<engine::Handle<ui::Text>> rewardTxts;
    engine::Handle<ui::Text> videoRewardTxt;
    engine::Handle<ui::Text> multiplierTxt;
    engine::Handle<ui::Text> earnedVideoRewardTxt;
    engine::Handle<GuiRectAnim> earnedVideoRewardAnim;

    // Seconds since 1970 of the last leave or collect; 0 when never set.
    static std::int64_t OfflineEarningsTimeStart();
    static void SetOfflineEarningsTimeStart(std::int64_t seconds);

    bool CanShowOfflineEarnings() const;
    // Restarts the check when the board may show.
    void TryShowOfflineEarnings(bool itsFromStart);
    bool CheckRunning() const { return check_.IsRunning(); }

    void ButtonGet();
    void ButtonWatchAd();
    void AddVideoReward();
    void VideoAdCancelOrFail();
    void AddCoins(int coins, int multiplier, EventType eventType);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Routine Check(bool itsFromStart);
    void OnBoardShow(Board board);
    void OnBoardHide(Board board);
    void OnPause(bool paused);
    void ShowValues();
    void Close(float delay);

    // The coins of this opening of the board were granted; a second tap before it closes
    // grants nothing.
    bool collected_ = false;
    engine::RoutineHandle check_;
    engine::Event<Board>::Connection boardShow_;
    engine::Event<Board>::Connection boardHide_;
    engine::Event<>::Connection gameInited_;
    engine::Event<bool>::Connection pause_;
};

}  // namespace game

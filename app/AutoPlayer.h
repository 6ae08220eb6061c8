#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector2.h"

namespace game {
class GameManager;
}

namespace app {

// What one run came to, as the player saw it.
struct RunReport {
    int run = 0;
    int level = 0;
    std::string car;
    double seconds = 0;
    float jumpSpeed = 0;
    int distance = 0;
    int flips = 0;
    int rolls = 0;
    // Things hit for points (obstacles broken, bodies struck).
    int hits = 0;
    // The largest repeat of one trick the notification showed ("BACK FLIP x2"); 1 when none.
    int repeat = 1;
    long long coins = 0;
    std::uint32_t totalCoins = 0;
    // The scene reloaded before the result board: a reset zone or the restart control.
    bool reset = false;
    // The player asked for the result board's video; `coins` then holds what it paid, and
    // `videoMultiplier` how many times the coins the get button offered (0: not known).
    bool video = false;
    int videoMultiplier = 0;
    // Coins the player took from the offline-earnings board on the play menu before this run.
    long long offlineCoins = 0;
    // The rate-me prompt asked before this run; the player put it off.
    bool rateMeLater = false;
};

std::string FormatRunReport(const RunReport& report);

// A scripted player. It looks at the screen (the canvas rectangles and their texts) and at the
// car, and acts only through pointer presses at screen points, as a finger would: offered the
// language list, it keeps the language the game came up in; coming back after a while it takes
// the offline earnings the board offers; it closes any popup with OK; on the play menu it buys an
// upgrade when the coins shown cover its price, then presses start; it holds the screen until the
// car is in the air, keeps holding to boost, lets go to land, and on the result board, in some
// runs, presses the video that multiplies the coins and waits for it to end by itself, then
// presses a way out. Call `BeforeFrame` before every frame.
class AutoPlayer {
public:
    AutoPlayer(int runs, std::uint64_t seed, std::function<void(const RunReport&)> onRun);

    void BeforeFrame();
    bool finished() const { return state_ == State::finished; }
    int completedRuns() const { return completed_; }
    // Set when the game stopped answering: what the player was waiting for.
    const std::string& stuck() const { return stuck_; }

private:
    enum class State {
        menu,
        starting,
        holding,
        flying,
        landing,
        result,
        watching,
        leaving,
        finished
    };

    void Enter(State state);
    void Menu();
    void ChooseLanguage();
    void Holding();
    void Flying();
    void Result();
    void Watching();
    void Leaving();
    void FinishRun();
    void Tap(engine::Vector2 point);
    bool TapControl(std::string_view path);
    bool TryBuyUpgrade();
    void WatchTricks();
    double Now() const;

    int runs_;
    engine::RandomGenerator random_;
    std::function<void(const RunReport&)> onRun_;
    State state_ = State::menu;
    std::string stuck_;
    double stateSince_ = 0;
    double runStart_ = 0;
    double boostUntil_ = 0;
    double nextAction_ = 0;
    // This run's result board offers its video to a player who wants it.
    bool wantsVideo_ = false;
    // Real time, since the game's time stops while a video plays.
    double watchingSince_ = 0;
    bool videoStarted_ = false;
    // The coins the get button offered when the video was pressed.
    long long offered_ = 0;
    // Get was pressed on the offline-earnings board, and what it paid so far.
    bool collectingOffline_ = false;
    long long offlineCoins_ = 0;
    bool putOffRateMe_ = false;
    int completed_ = 0;
    bool releaseNext_ = false;
    engine::Vector2 releaseAt_;
    RunReport report_;
    engine::Handle<game::GameManager> scene_;
    // The balance as the last coins change announced it; every scene's counter announces the
    // stored balance when it starts.
    std::uint32_t lastCoins_ = 0;
    // The run's hit points so far; every hit changes them.
    int lastHitPoints_ = 0;
    engine::Event<std::uint32_t, std::uint32_t>::Connection coins_;
};

}  // namespace app

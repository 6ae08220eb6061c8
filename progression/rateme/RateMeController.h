#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// The rate-me prompt. A remote rule on the attempts counter decides after which runs the end of
// the run asks for it instead of an interstitial; the next load of the main scene then shows
// the board, with stars or without as the remote values say. Rating or closing ends it for
// good (the stored "rated"); later only puts it off to the next due run.
class RateMeController final : public SceneSingleton<RateMeController> {
public:
    static constexpr const char* ENABLED_KEY = "_GAME_RATE_ME_ENABLED";
    static constexpr const char* WITH_STARS_KEY = "_GAME_RATE_ME_WITH_STARS";
    static constexpr const char* FIRST_ATTEMPT_KEY = "_GAME_RATE_ME_FIRST_ATTEMPT";
    static constexpr const char* ATTEMPT_INTERVAL_KEY = "_GAME_RATE_ME_ATTEMPT_INTERVAL";
    // Real seconds after the scene start before a pending prompt shows.
    static constexpr float kShowDelay = 0.12f;

    // Show the board at the next scene start; the first scene start after it was set takes it.
    static inline bool showRateMeAtSceneReload = false;

    // The board's two looks.
    std::vector<engine::Handle<engine::GameObject>> rateMeWithStars;
    std::vector<engine::Handle<engine::GameObject>> rateMeWithoutStars;
    // The rule; the scene's values hold until the remote values replace them.
    bool ENABLE_RATE_ME = false;
    int FIRST_RATE_ME_POPUP_ATTEMPT = -1;
    int RATE_ME_POPUP_ATTEMPT_INTERVAL = -1;
    bool SHOW_RATE_POPUP_WITH_STARS = false;
    Board boardToBack = Board::playMenu;

    // The stored "rated": true exactly when it is 1.
    static bool Rated();
    static void SetRated(bool rated);

    // Whether the run just started (the attempts counter) earns the prompt.
    bool CanShowRateMe() const;
    // The attempt rule alone: due at `first`, then every `interval` runs after it. A first
    // attempt of -1 turns the prompt off; an interval of 0 or below leaves only the first.
    static bool IsDueAttempt(int attempts, int first, int interval);

    void ShowRateMeBoard();
    void HideRateMeBoard();
    void ButtonRateUs();
    void ButtonClose();
    void ButtonLater();

    // Reads the rule from the remote values; an empty remote text leaves its field as it is.
    void Init();

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine StartRoutineBody();
    void OnBoardShow(Board board);

    engine::Event<Board>::Connection boardShow_;
    engine::Event<>::Connection ready_;
};

}  // namespace game

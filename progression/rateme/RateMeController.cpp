/*
 * Decides when the rate prompt is due, shows it through the board manager and stores the player's
 * answer in the settings. The start routine subscribes to board changes, loads the remote rule at
 * once or when the plugins report ready, and after a short delay uses up the static reload flag.
 * Showing the board comes back through `OnBoardShow`, which picks the look to display. The button
 * handlers return to the board remembered in `boardToBack`.
 */
#include "progression/rateme/RateMeController.h"

#include <string>

#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"

namespace game {

namespace {

constexpr const char* kRatedKey = "rated";

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

void SetActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& handle : objects) {
        if (engine::GameObject* object = handle.get()) {
            object->SetActive(active);
        }
    }
}

// An empty remote text leaves the field as the scene set it.
void ReadFlag(const char* key, bool& field) {
    std::string text = RemoteValueController::GetParameter(key, "", true);
    if (!text.empty()) {
        // The match is exact: "TRUE" turns the field on, while other non-empty text, "true" and
        // "1" included, turns it off.
        field = text == "TRUE";
    }
}

void ReadAttempt(const char* key, int& field) {
    // The text form is tested first, so an absent value keeps the scene's number instead of
    // risking the -1 passed below.
    if (!RemoteValueController::GetParameter(key).empty()) {
        field = RemoteValueController::GetParameter(key, -1);
    }
}

}  // namespace

bool RateMeController::Rated() {
    return engine::Settings().GetInt(kRatedKey, 0) == 1;
}

void RateMeController::SetRated(bool rated) {
    engine::Settings().SetInt(kRatedKey, rated ? 1 : 0);
}

bool RateMeController::IsDueAttempt(int attempts, int first, int interval) {
    // Must come before the interval arithmetic: with first -1 and interval 3, attempt 2 would
    // otherwise count as due, since 2 + 1 divides by 3.
    if (first == -1) {
        return false;
    }
    if (attempts == first) {
        return true;
    }
    // Keeps zero out of the modulo and early runs out of the rule: with first 4 and interval 3,
    // attempt 1 gives -3, which also divides evenly.
    if (interval <= 0 || attempts <= first) {
        return false;
    }
    // With first 3 and interval 5, runs 8, 13 and 18 are due. The subtraction is widened so that
    // it cannot overflow an int.
    return (static_cast<long long>(attempts) - first) % interval == 0;
}

bool RateMeController::CanShowRateMe() const {
    if (!ENABLE_RATE_ME || LVPluginsBinding::isInReview || Rated()) {
        return false;
    }
    return IsDueAttempt(GameManager::AttemptsCounter(), FIRST_RATE_ME_POPUP_ATTEMPT,
                        RATE_ME_POPUP_ATTEMPT_INTERVAL);
}

void RateMeController::Init() {
    ReadFlag(ENABLED_KEY, ENABLE_RATE_ME);
    ReadFlag(WITH_STARS_KEY, SHOW_RATE_POPUP_WITH_STARS);
    ReadAttempt(FIRST_ATTEMPT_KEY, FIRST_RATE_ME_POPUP_ATTEMPT);
    ReadAttempt(ATTEMPT_INTERVAL_KEY, RATE_ME_POPUP_ATTEMPT_INTERVAL);
}

void RateMeController::Start() {
    StartRoutine(StartRoutineBody());
}

engine::Routine RateMeController::StartRoutineBody() {
    // Connected before the wait below, so the handler is in place when this routine shows the
    // board.
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShow_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
    }
    if (LVPluginsBinding::IsReady) {
        Init();
    } else {
        ready_ = LVPluginsBinding::InitializationEvent.Connect([this] { Init(); });
    }
    co_await engine::WaitRealSeconds{kShowDelay};
    if (showRateMeAtSceneReload) {
        // The flag is static and outlives the scene, so it is cleared here to keep later scene
        // starts from prompting again.
        showRateMeAtSceneReload = false;
        ShowRateMeBoard();
    }
}

void RateMeController::OnDisable() {
    // Both callbacks capture `this`, so they must not stay connected once this object is gone.
    boardShow_.Disconnect();
    ready_.Disconnect();
}

void RateMeController::OnBoardShow(Board board) {
    if (board != Board::rateMe) {
        return;
    }
    SetActive(rateMeWithStars, SHOW_RATE_POPUP_WITH_STARS);
    SetActive(rateMeWithoutStars, !SHOW_RATE_POPUP_WITH_STARS);
}

void RateMeController::ShowRateMeBoard() {
    if (BoardManager* boards = BoardManager::Instance()) {
        // Read before the switch, while the current board is still the one to return to.
        boardToBack = boards->CurrentBoard();
        boards->ShowBoard(Board::rateMe);
    }
}

void RateMeController::HideRateMeBoard() {
    if (BoardManager* boards = BoardManager::Instance()) {
        // Neither of these is a place to return to: going back to `rateMe` would leave the prompt
        // up, so both lead to the play menu.
        const bool overlay = boardToBack == Board::waitForPM || boardToBack == Board::rateMe;
        boards->ShowBoard(overlay ? Board::playMenu : boardToBack);
    }
}

void RateMeController::ButtonRateUs() {
    Play(ClipType::buttonDown);
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->DisplayAppReviewPage();
    }
    HideRateMeBoard();
    // Stored on the press itself, whether or not a binding was there to open the review page.
    SetRated(true);
}

void RateMeController::ButtonClose() {
    Play(ClipType::buttonDown);
    HideRateMeBoard();
    SetRated(true);
}

void RateMeController::ButtonLater() {
    Play(ClipType::buttonDown);
    HideRateMeBoard();
}

}  // namespace game

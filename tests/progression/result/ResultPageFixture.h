#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/ScriptedAdKit.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/popups/QuestionPopup.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/monetization/MonetizationProcess.h"

namespace result_test {

constexpr const char* kGet = "Canvas/resultPage/Controls/Get";
constexpr const char* kContinue = "Canvas/resultPage/Controls/Continue";
constexpr const char* kNextLevel = "Canvas/resultPage/Controls/NextLevel";
constexpr const char* kNextLevel2 = "Canvas/resultPage/Controls/NextLevel2";
constexpr const char* kVideo = "Canvas/resultPage/Videos/VideoMultiplier";
constexpr const char* kControls[] = {kGet, kContinue, kNextLevel, kNextLevel2, kVideo};

// How a run ended, as the result page sees it.
enum class Ending { short_of_finish, unlocks_next, next_already_open };

constexpr const char* kPopupOk = "Canvas/Popup/Body/Ok";

// The result page's needle switched off by its remote mode, so the page draws its video
// multiplier from the remote values.
inline void SwitchTheNeedleOff() {
    monetization_test::SetRemoteValues({{"_GAME_END_MULTIPLIER_TYPE", "0"}});
}

// The real main scene with a run's totals put on the result page by hand. Rewarded videos are
// ready on the scripted kit, whose outcome `WatchVideo` chooses; the binding does the rest. The
// needle is off unless a test turns it on before `OpenMain`.
class ResultPageFixture : public run_test::RunFixture {
protected:
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::SetUp();
        withFramework = true;
        monetization_test::MakeEveryVideoReady();
        SwitchTheNeedleOff();
        device::StandIn<device::LinuxLocale>().SetLocale("en_US");
    }

    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::TearDown();
    }

    game::ResultScreenManager* result() { return game::ResultScreenManager::Instance(); }
    game::LevelSelectController* levels() { return game::LevelSelectController::Instance(); }
    std::uint32_t Balance() { return game::CoinsManager::Instance()->coinValueFast; }

    // Ends a run of `distance` m and `reward` points as `ending` says and shows the board.
    void ShowResult(Ending ending, int distance = 320, long long reward = 200) {
        game::ResultScreenManager* page = result();
        ASSERT_NE(page, nullptr);
        if (ending != Ending::short_of_finish) {
            ASSERT_TRUE(page->finish) << "the level has a finish zone";
            page->finish->done = true;
        }
        if (ending == Ending::next_already_open) {
            levels()->UnlockNextLevel();
        }
        page->totalDistance = distance;
        page->totalReward = reward;
        game::BoardManager::Instance()->ShowBoard(game::Board::resultPage);
    }

    // Runs until the count-up has placed the last control and that control has slid in.
    void FinishCountUp() {
        game::ResultScreenManager* page = result();
        ASSERT_TRUE(RunUntilGame([page] { return !page->CountUpRunning(); }, 15));
        RunFor(2.5);
    }

    // The controls a player could tap now.
    std::set<std::string> Offered() {
        std::set<std::string> offered;
        for (const char* path : kControls) {
            if (support::UiHarness::Tappable(path)) {
                offered.insert(path);
            }
        }
        return offered;
    }

    // The message of the popup on screen, which the player then closes with OK.
    std::string ClosePopup() {
        const game::QuestionPopup* popup = game::QuestionPopup::Instance();
        if (popup == nullptr || !popup->isShowed) {
            return "";
        }
        const std::string message = ui.TextAt("Canvas/Popup/Body/Message");
        RunFor(2);
        EXPECT_TRUE(ui.Tap(kPopupOk));
        RunFor(2);
        return message;
    }

    enum class Outcome { watched, cancelled };

    // Taps the video button; the kit shows the video over its waiting board for a second and
    // ends it with the outcome, and the binding brings the page back.
    void WatchVideo(Outcome outcome) {
        game::ScriptedAdKit::Script().plan.shows.push_back(
            {outcome == Outcome::watched ? game::ScriptedAdKit::Result::reward
                                         : game::ScriptedAdKit::Result::cancel,
             0.5, 1.0, true});
        ASSERT_TRUE(ui.Tap(kVideo));
        game::BoardManager* boards = game::BoardManager::Instance();
        ASSERT_TRUE(
            RunUntilGame([boards] { return boards->CurrentBoardIs(game::Board::waitForPM); }, 5))
            << "the waiting board shows while the video plays";
        // Time stands still during a video, so the wait is in frames.
        for (int frame = 0; frame < 600 && !boards->CurrentBoardIs(game::Board::resultPage);
             ++frame) {
            RunFrames(1);
        }
        ASSERT_TRUE(boards->CurrentBoardIs(game::Board::resultPage)) << "the page came back";
        ASSERT_EQ(game::LVPluginsBinding::Instance()->bonusType, game::BonusType::none);
        RunFor(2.5);
    }
};

}  // namespace result_test

#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace result_test {

constexpr const char* kGet = "Canvas/resultPage/Controls/Get";
constexpr const char* kContinue = "Canvas/resultPage/Controls/Continue";
constexpr const char* kNextLevel = "Canvas/resultPage/Controls/NextLevel";
constexpr const char* kNextLevel2 = "Canvas/resultPage/Controls/NextLevel2";
constexpr const char* kVideo = "Canvas/resultPage/Videos/VideoMultiplier";
constexpr const char* kControls[] = {kGet, kContinue, kNextLevel, kNextLevel2, kVideo};

// How a run ended, as the result page sees it.
enum class Ending { short_of_finish, unlocks_next, next_already_open };

// The real main scene with a run's totals put on the result page by hand. Rewarded videos are
// available unless a test says otherwise; the binding's part of a video (its waiting board, the
// outcome, the way back) is played by `WatchVideo`.
class ResultPageFixture : public run_test::RunFixture {
protected:
    void SetUp() override {
        game::LVPluginsBinding::IsReady = false;
        game::LVPluginsBinding::rewardedReadyStandIn = [](game::BonusType) { return true; };
        game::LVPluginsBinding::showInterstitialAd = false;
        RunFixture::SetUp();
        device::StandIn<device::LinuxLocale>().SetLocale("en_US");
    }

    void TearDown() override {
        game::LVPluginsBinding::rewardedReadyStandIn = nullptr;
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

    enum class Outcome { watched, cancelled };

    // Taps the video button and plays the binding's part: the waiting board over the page,
    // then the reward, or the cancellation before the page comes back.
    void WatchVideo(Outcome outcome) {
        ASSERT_TRUE(ui.Tap(kVideo));
        game::LVPluginsBinding* binding = game::LVPluginsBinding::Instance();
        ASSERT_EQ(binding->bonusType, game::BonusType::result_page_multiplier);
        game::BoardManager* boards = game::BoardManager::Instance();
        boards->ShowBoard(game::Board::waitForPM);
        RunFor(1);
        binding->bonusType = game::BonusType::none;
        if (outcome == Outcome::cancelled) {
            result()->VideoAdCancelOrFail();
        }
        boards->ShowBoard(game::Board::resultPage);
        if (outcome == Outcome::watched) {
            result()->AddVideoReward();
        }
        RunFor(2.5);
    }
};

}  // namespace result_test

/*
 * Checks what the result page works out from a run's totals: the steps of the count-up, the bonus,
 * the best score, the coins granted, the unlocked level and the progress bar. A test first writes
 * the settings it needs and then opens the real scene, which reads them. Only then does it put the
 * totals on the page and show the board. Results are read from the page's fields and labels or,
 * after the get button has reloaded the scene, from the settings store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/upgrades/CarParameterManager.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

using game::Board;
using game::ResultScreenManager;

constexpr const char* kDistance = "Canvas/resultPage/Body/Distance";
constexpr const char* kHiscore = "Canvas/resultPage/Body/Hiscore";

// The real main scene; a run's totals are put on the result page by hand and the board shown.
class ResultPageTest : public run_test::RunFixture {
protected:
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::SetUp();
        game::LVPluginsBinding::IsReady = true;
        result_test::SwitchTheNeedleOff();
        // Some tests compare translated English text, so the locale must be fixed.
        device::StandIn<device::LinuxLocale>().SetLocale("en_US");
    }
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::TearDown();
    }

    // Needs an open scene, since the page is one of its objects. The totals have to be set before
    // ShowBoard, because showing the board already works out the bonus and the best score from
    // them; tests read both without running a long count.
    ResultScreenManager* ShowResult(int distance, long long reward) {
        ResultScreenManager* result = ResultScreenManager::Instance();
        result->totalDistance = distance;
        result->totalReward = reward;
        game::BoardManager::Instance()->ShowBoard(Board::resultPage);
        return result;
    }

    // The distance texts the count-up shows, one per frame, until it has ended.
    std::vector<std::string> DistancesShown(ResultScreenManager* result, int frameLimit) {
        std::vector<std::string> seen;
        // The limit ends the loop if the count never does, so callers check CountUpRunning
        // afterwards.
        for (int frame = 0; frame < frameLimit && result->CountUpRunning(); ++frame) {
            RunFrames(1);
            const std::string text = ui.TextAt(kDistance);
            // A text that stays on screen for several frames is kept once, so the size of the
            // result is the number of different values and not of frames.
            if (!text.empty() && (seen.empty() || seen.back() != text)) {
                seen.push_back(text);
            }
        }
        return seen;
    }
};

TEST_F(ResultPageTest, TheCountUpRisesInEvenStepsToTheRunsTotals) {
    OpenMain();
    ResultScreenManager* result = ShowResult(187, 412);
    const std::vector<std::string> seen = DistancesShown(result, 600);
    EXPECT_FALSE(result->CountUpRunning());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "187");
    // Steps of nearest(0.02 x 220) = 4 would take 0.78 s, more than 0.75 s: the step grows to 5.
    EXPECT_EQ(seen[1], "5");
    // The texts are 0, 5, 10 and so on up to 185, which makes 38, and then 187, because the last
    // step stops at the total instead of running on to 190.
    EXPECT_EQ(seen.size(), 39u);
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Body/Reward"), "412");
    const double multiplier = game::CarParameterManager::Instance()->GetCurrentCoinMultiplier();
    // At a multiplier of 0.1 this is 41.2, rounded to 41. The value is far from a tie, so
    // computing it in double here cannot change the result.
    EXPECT_EQ(result->totalBonus, static_cast<long long>(std::nearbyint(multiplier * 412)));
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Body/Bonus"), std::to_string(result->totalBonus));
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Controls/Get/Label"),
              std::to_string(result->ResultCoins()));
}

TEST_F(ResultPageTest, AHugeRunStillCountsUpInBoundedTime) {
    OpenMain();
    // The distance lies just below the int limit of 2147483647 and the reward above it. Steps of a
    // fixed small size would take far longer than the ten seconds allowed, so the step has to grow
    // with the totals.
    ResultScreenManager* result = ShowResult(2000000000, 4000000000LL);
    DistancesShown(result, 60 * 10);
    EXPECT_FALSE(result->CountUpRunning()) << "still counting after 10 s";
    EXPECT_EQ(ui.TextAt(kDistance), "2000000000");
}

TEST_F(ResultPageTest, ATouchFinishesTheCountWithoutThePauses) {
    OpenMain();
    ResultScreenManager* result = ShowResult(400, 300);
    RunFor(0.25);
    ASSERT_TRUE(result->CountUpRunning());
    ui.HoldPointer(true);
    ui.HoldPointer(false);
    EXPECT_EQ(ui.TextAt(kDistance), "400");
    // Four frames are far fewer than the 22 or so that a wait of 0.375 s would take at 60 frames a
    // second.
    RunFrames(4);
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Body/Reward"), "300")
        << "the reward shows one tick and ends on the next frame, with no 0.375 s wait";
}

struct BestCase {
    const char* name;
    int stored;
    int distance;
    // The best score expected after the run; it equals the stored one when the run sets no record.
    int best;
    const char* shown;
};

// The best score's line is a label: the framework translates it.
class BestScoreTest : public ResultPageTest, public ::testing::WithParamInterface<BestCase> {
protected:
    void SetUp() override {
        ResultPageTest::SetUp();
        // Has to be set before the test opens the scene, which is why it is done here and not in
        // the test body after OpenMain.
        withFramework = true;
    }
};

TEST_P(BestScoreTest, OnlyAStrictlyLongerRunIsANewBest) {
    engine::Settings().SetInt("bestScore", GetParam().stored);
    OpenMain();
    ShowResult(GetParam().distance, 0);
    RunFrames(1);
    EXPECT_EQ(ResultScreenManager::BestScore(), GetParam().best);
    EXPECT_EQ(ui.TextAt(kHiscore), GetParam().shown);
    // The table needs no column of its own for the marker: a best that differs from the stored one
    // means a record. For 250 against 250 the marker key must be absent, for 251 it must exist.
    const bool stored = GetParam().best != GetParam().stored;
    EXPECT_EQ(engine::Settings().HasKey("HiscoreMarkerPosZ"), stored);
}

INSTANTIATE_TEST_SUITE_P(Runs, BestScoreTest,
                         ::testing::Values(BestCase{"equal", 250, 250, 250, "HIGHSCORE: 250 m"},
                                           BestCase{"shorter", 250, 100, 250, "HIGHSCORE: 250 m"},
                                           BestCase{"longer", 250, 251, 251, "NEW HIGHSCORE!"},
                                           BestCase{"first", 0, 12, 12, "NEW HIGHSCORE!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPageTest, GetGrantsTheCoinsAndReloadsForTheNextRun) {
    OpenMain();
    game::CoinsManager* coins = game::CoinsManager::Instance();
    const std::uint32_t before = coins->coinValueFast;
    ResultScreenManager* result = ShowResult(120, 250);
    // Read while the page still exists, as the tap below reloads the scene.
    const long long granted = result->ResultCoins();
    ASSERT_TRUE(RunUntilGame([result] { return !result->CountUpRunning(); }, 10));
    // The end of the count only places the button; it needs this time to slide in before a tap can
    // reach it.
    RunFor(1);
    // A handle turns false once its object is destroyed, so it can be tested after the reload,
    // when a plain pointer would dangle.
    engine::Handle<game::GameManager> scene = game::GameManager::Instance();
    ASSERT_TRUE(ui.Tap("Canvas/resultPage/Controls/Get"));
    RunFrames(3);
    EXPECT_FALSE(scene) << "the get button reloads the scene";
    EXPECT_EQ(engine::Settings().GetString("coinsValueString", ""),
              std::to_string(before + granted));
}

TEST_F(ResultPageTest, AGrantThatWouldOverflowSaturates) {
    // Leaves room for just 295 more coins below the 32-bit maximum of 4294967295. The grant is
    // over four billion, so a sum that wrapped round would come out smaller than the old balance.
    engine::Settings().SetString("coinsValueString", "4294967000");
    OpenMain();
    ResultScreenManager* result = ShowResult(10, 4000000000LL);
    RunFor(3);
    result->ButtonGet();
    RunFrames(3);
    EXPECT_EQ(engine::Settings().GetString("coinsValueString", ""), "4294967295");
}

TEST_F(ResultPageTest, ReachingTheFinishUnlocksTheNextLevel) {
    OpenMain();
    game::LevelSelectController* levels = game::LevelSelectController::Instance();
    // Makes sure that the unlock seen at the end comes from showing the page and was not there
    // from the start.
    ASSERT_FALSE(levels->IsNextLevelUnlocked());
    ResultScreenManager* result = ResultScreenManager::Instance();
    ASSERT_TRUE(result->finish) << "the level's finish zone is found when the level loads";
    // Has to be set before the board is shown: the page looks at the finish at that moment, and
    // the checks below follow without a frame in between.
    result->finish->done = true;
    ShowResult(600, 10);
    EXPECT_TRUE(result->finishedLevel);
    EXPECT_TRUE(result->firstTimeLevelUnlocked);
    EXPECT_TRUE(levels->IsNextLevelUnlocked());
}

}  // namespace

namespace {

// The bonus is nearest(coin multiplier x reward) in the single precision of the editor's
// multiplier: a fresh install's 0.1 makes 25 the tie 2.5 and 45 the tie 4.5, both to even.
struct BonusCase {
    const char* name;
    long long reward;
    int car;
    long long bonus;
    // A second amount that depends on the selected car and is paid on top of the bonus; it is 0
    // for car 0.
    long long byCar;
};

class BonusTest : public ResultPageTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, IsRoundedInTheMultipliersOwnPrecision) {
    engine::Settings().SetInt("selectedCar", GetParam().car);
    OpenMain();
    ASSERT_FLOAT_EQ(game::CarParameterManager::Instance()->GetCurrentCoinMultiplier(), 0.1f);
    ResultScreenManager* result = ShowResult(100, GetParam().reward);
    // The float nearest to 0.1 is slightly larger than a tenth. Multiplied in double, 25 points
    // would give just over 2.5 and round to 3; in single precision the product is exactly 2.5 and
    // goes to the even 2.
    EXPECT_EQ(result->totalBonus, GetParam().bonus);
    EXPECT_EQ(result->totalBonusByCar, GetParam().byCar);
    RunFor(5);
    // The label shows the sum of all three parts: the coin_perk case gives 125 + 12 + 2 = 139.
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Controls/Get/Label"),
              std::to_string(GetParam().reward + GetParam().bonus + GetParam().byCar));
}

INSTANTIATE_TEST_SUITE_P(Rewards, BonusTest,
                         ::testing::Values(BonusCase{"tie_down", 25, 0, 2, 0},
                                           BonusCase{"tie_down_again", 45, 0, 4, 0},
                                           BonusCase{"tie_up", 35, 0, 4, 0},
                                           BonusCase{"nothing", 0, 0, 0, 0},
                                           BonusCase{"coin_perk", 125, 6, 12, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar grows with the counted distance over the level's scale, its labels mark every
// 100 m x that scale, and the finish mark lights only for a run that reached the finish.
struct BarCase {
    const char* name;
    int levelPrefsID;
    float ofTheFinish;  // the run's distance as a share of 500 m x the level's scale
    bool finished;
};

class ProgressBarTest : public ResultPageTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, FollowsTheCountAndMarksTheFinish) {
    // Both settings go in before the scene opens: this one unlocks the level and the next makes it
    // current.
    engine::Settings().SetInt("lu" + std::to_string(GetParam().levelPrefsID), 1);
    engine::Settings().SetInt("currentSelectedLevelPrefsID", GetParam().levelPrefsID);
    OpenMain();
    const float scale = game::LevelSelectController::Instance()->GetResultBarScaleForCurrentLevel();
    // At a scale of 1, a share of 0.6 is a run of 300 m and 1.3 one of 650 m. Tying the distance
    // to the scale puts each case at the same place on the bar in any level.
    const int distance = static_cast<int>(std::lround(GetParam().ofTheFinish * 500 * scale));
    ResultScreenManager* result = ResultScreenManager::Instance();
    // Set apart from the distance, so that a run can pass the mark without having finished.
    result->finish->done = GetParam().finished;
    ShowResult(distance, 10);
    RunFor(0.5);
    // Half a second falls inside the count, so the bar must have begun to grow without being at
    // its full length.
    const float midway = result->progressBar->localScale().x;
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, static_cast<float>(distance) / scale) << "the bar grows with the count";
    ASSERT_TRUE(RunUntilGame([result] { return !result->CountUpRunning(); }, 10));
    // Dividing by the scale puts 500 m x scale at a length of 500 in every level, which is why one
    // finish mark fits them all.
    EXPECT_FLOAT_EQ(result->progressBar->localScale().x, static_cast<float>(distance) / scale);
    EXPECT_EQ(result->barPointer->position(), result->progressBarEnd->position());
    // Taken once the count has ended, when the bar has its final length; corner 2 lies on the end
    // that grows.
    const auto bar = ui::RectTransform::Of(result->progressBar->gameObject())->GetWorldCorners();
    EXPECT_NEAR(result->barPointer->position().x, bar[2].x, 0.01f) << "on the bar's far end";
    for (int label = 1; label <= 5; ++label) {
        // nearbyint sends a tie to the even number, where lround alone would round it away from
        // zero: 112.5 gives 112, not 113. lround then only converts the whole number.
        EXPECT_EQ(ui.TextAt("Canvas/resultPage/Body/Progress/Label" + std::to_string(label)),
                  std::to_string(std::lround(std::nearbyint(label * 100.0 * scale))));
    }
    // Follows the finish flag and not the length of the bar: the run at 1.3 goes past the mark and
    // must still leave it unlit.
    EXPECT_EQ(result->barTargetEnabled->enabled(), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgressBarTest,
                         ::testing::Values(BarCase{"short", 11, 0.6f, false},
                                           BarCase{"finished", 11, 1.05f, true},
                                           BarCase{"another_level_at_the_mark", 12, 1, true},
                                           BarCase{"past_the_mark_unfinished", 13, 1.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

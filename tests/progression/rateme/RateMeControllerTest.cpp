/*
 * Checks when the rating prompt is due, and what it does once shown, at three levels: the bare
 * arithmetic, the decision at the end of a run, and the prompt in a running game.
 * PrepareRateMeOrInterstitial makes the decision and leaves it in the static
 * showRateMeAtSceneReload; the next scene load takes that flag and opens the board. As the flag
 * outlives a scene, the tests clear it themselves. The saved "rated" setting is what ends the
 * prompt for good.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"
#include "progression/rateme/RateMeController.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/monetization/BindingFixture.h"
#include "tests/monetization/MonetizationProcess.h"

namespace {

using game::Board;
using game::RateMeController;

// An attempt is due when it equals the first one or lies a whole number of intervals after it.
// With first 3 and interval 5, attempt 8 is due since 8 - 3 = 5, while 7 leaves 4 and is not.
// Attempts before the first are not due, even 3 - 4 = -1 with interval -4.
TEST(RateMeRuleTest, IsDueAtTheFirstAttemptThenEveryIntervalAfterIt) {
    struct Case {
        int first;
        int interval;
        std::vector<int> due;
        std::vector<int> notDue;
    };
    // An interval of zero or less leaves the first attempt as the sole due one. A first attempt of
    // -1 turns the rule off altogether, so neither -1 nor -1 + 5 = 4 is due. A first attempt of 0
    // is valid and makes attempt 0 due.
    const Case cases[] = {
        {3, 5, {3, 8, 13, 18}, {0, 1, 2, 4, 5, 6, 7, 9, 12, 14}},
        {3, 0, {3}, {1, 2, 4, 8, 13}},
        {3, -1, {3}, {4, 8, 13}},
        // Any other negative interval is no interval either.
        {3, -4, {3}, {-1, 4, 7, 8, 11}},
        {-1, 5, {}, {-1, 0, 4, 5, 9}},
        {0, 2, {0, 2, 4}, {1, 3}},
    };
    for (const Case& c : cases) {
        for (int attempts : c.due) {
            EXPECT_TRUE(RateMeController::IsDueAttempt(attempts, c.first, c.interval))
                << "first " << c.first << " interval " << c.interval << " at " << attempts;
        }
        for (int attempts : c.notDue) {
            EXPECT_FALSE(RateMeController::IsDueAttempt(attempts, c.first, c.interval))
                << "first " << c.first << " interval " << c.interval << " at " << attempts;
        }
    }
}

// The rule as the scene reads it from the remote values, against the runs started so far.
struct RuleCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and must be unique within the table.
    const char* name;
    game::RemoteValueController::Values remote;
    int attempts;
    bool inReview;
    bool rated;
    bool due;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RuleCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

const game::RemoteValueController::Values kEveryFifthFromThree = {
    {"_GAME_RATE_ME_ENABLED", "true"},
    {"_GAME_RATE_ME_FIRST_ATTEMPT", "3"},
    {"_GAME_RATE_ME_ATTEMPT_INTERVAL", "5"}};

// Rows use attempt 3 or 8, which the full settings would make due, so a false result comes from
// the one thing the row changes. "between" is the exception: it moves the attempt to 7. An
// interval that is not a number makes attempt 8 not due, although 3 + 5 would reach it.
const RuleCase kRules[] = {
    {"due", kEveryFifthFromThree, 8, false, false, true},
    {"between", kEveryFifthFromThree, 7, false, false, false},
    {"in_review", kEveryFifthFromThree, 8, true, false, false},
    {"rated", kEveryFifthFromThree, 8, false, true, false},
    {"not_enabled_remotely",
     {{"_GAME_RATE_ME_FIRST_ATTEMPT", "3"}, {"_GAME_RATE_ME_ATTEMPT_INTERVAL", "5"}},
     3,
     false,
     false,
     false},
    {"first_attempt_not_a_number",
     {{"_GAME_RATE_ME_ENABLED", "TRUE"}, {"_GAME_RATE_ME_FIRST_ATTEMPT", "abc"}},
     3,
     false,
     false,
     false},
    {"no_first_attempt", {{"_GAME_RATE_ME_ENABLED", "TRUE"}}, 3, false, false, false},
    {"interval_not_a_number",
     {{"_GAME_RATE_ME_ENABLED", "True"},
      {"_GAME_RATE_ME_FIRST_ATTEMPT", "3"},
      {"_GAME_RATE_ME_ATTEMPT_INTERVAL", "five"}},
     8,
     false,
     false,
     false},
};

class RateMeRuleSceneTest : public run_test::RunFixture,
                            public ::testing::WithParamInterface<RuleCase> {
protected:
    // The monetization state lives in statics shared by the whole process, so it is reset before
    // the scene fixture is set up and again when the test ends.
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::SetUp();
    }
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::TearDown();
    }
};

TEST_P(RateMeRuleSceneTest, TheRunsStartedDecideWhetherTheEndOfARunAsks) {
    // Readiness, remote values and the saved mark are in place before the scene opens. The review
    // flag and the attempt count are set after it, right before the call whose outcome depends on
    // them.
    game::LVPluginsBinding::IsReady = true;
    monetization_test::SetRemoteValues(GetParam().remote);
    engine::Settings().SetInt("rated", GetParam().rated ? 1 : 0);
    OpenMain();
    game::LVPluginsBinding::isInReview = GetParam().inReview;
    game::GameManager::SetAttemptsCounter(GetParam().attempts);
    game::GameManager::Instance()->PrepareRateMeOrInterstitial();
    EXPECT_EQ(RateMeController::showRateMeAtSceneReload, GetParam().due);
    // Exactly one of the two flags may be set after a run, so a due prompt also means no
    // interstitial.
    EXPECT_EQ(game::LVPluginsBinding::showInterstitialAd, !GetParam().due)
        << "the prompt takes the interstitial's place";
    // Left set, the static would make the next scene to load open the prompt.
    RateMeController::showRateMeAtSceneReload = false;
}

INSTANTIATE_TEST_SUITE_P(Rules, RateMeRuleSceneTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The prompt in the game as it runs: the framework started, the remote values fetched.
class RateMePromptTest : public monetization_test::BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        RateMeController::showRateMeAtSceneReload = false;
        ScriptFillingKit();
        // A copy, so that the additions below do not leak into the table's shared constant.
        game::RemoteValueController::Values values = kEveryFifthFromThree;
        values["_GAME_RATE_ME_WITH_STARS"] = "TRUE";
        values["_GAME_VERSION_ON_STORE"] = "0.1.0";
        game::ScriptedRemoteConfig::Script().plan.everyFetch =
            game::ScriptedRemoteConfig::FetchAnswer{true, 0.5};
        game::ScriptedRemoteConfig::Script().plan.values = values;
    }
    void TearDown() override {
        RateMeController::showRateMeAtSceneReload = false;
        BindingFixture::TearDown();
    }

    static game::BoardManager& Boards() { return *game::BoardManager::Instance(); }
    static bool Active(const char* path) { return support::UiHarness::Find(path)->activeSelf(); }

    // Ends the third run by its get button's call, then loads the next scene.
    void EndTheThirdRun() {
        // Attempt 3 is the first due one under the shared values. An ASSERT that fails in here
        // leaves this helper but not the test that called it.
        game::GameManager::SetAttemptsCounter(3);
        game::GameManager::Instance()->PrepareRateMeOrInterstitial();
        ASSERT_TRUE(RateMeController::showRateMeAtSceneReload);
        ASSERT_TRUE(LoadScene("Main"));
        RunFrames(1);
        // The flag is taken by the new scene after a short delay, so one frame is too early and a
        // further 0.15 s is enough.
        ASSERT_FALSE(Boards().CurrentBoardIs(Board::rateMe)) << "not before 0.12 s";
        RunFor(0.15);
    }

    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(RateMePromptTest, TheNextSceneAfterADueRunShowsTheStarsLookOnce) {
    OpenMain();
    ASSERT_FALSE(game::LVPluginsBinding::isInReview);
    EndTheThirdRun();
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::rateMe));
    EXPECT_FALSE(RateMeController::showRateMeAtSceneReload) << "taken by this scene";
    EXPECT_TRUE(Active("Canvas/rateMe/Body/Stars"));
    EXPECT_FALSE(Active("Canvas/rateMe/Body/Card"));
    // No new run has ended, so the flag is still clear and this load stays on the play menu.
    ReloadMain();
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::playMenu)) << "one prompt per due run";
}

TEST_F(RateMePromptTest, LaterPutsItOffWhileRateAndCloseEndItForGood) {
    struct Case {
        const char* button;
        bool rated;
        bool opensReview;
    };
    // Later leaves the player unrated; Close records the rating mark without opening anything;
    // Rate records it and opens the store page.
    const Case cases[] = {
        {"Canvas/rateMe/Controls/Later", false, false},
        {"Canvas/rateMe/Controls/Close", true, false},
        {"Canvas/rateMe/Controls/Rate", true, true},
    };
    OpenMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Close and Rate save the mark, and a rated player is not due, so without this the next
        // pass would stop at the assertion in EndTheThirdRun.
        settings().SetInt("rated", 0);
        auto& links = device::StandIn<device::LinuxLinks>();
        links.openedUrls.clear();
        EndTheThirdRun();
        RunFor(2);
        ASSERT_TRUE(ui.Tap(c.button));
        RunFor(2);
        EXPECT_TRUE(Boards().CurrentBoardIs(Board::playMenu));
        EXPECT_EQ(RateMeController::Rated(), c.rated);
        EXPECT_EQ(links.openedUrls,
                  c.opensReview ? std::vector<std::string>{"https://play.google.com/store/apps/"
                                                           "details?id=com.airtime.game"}
                                : std::vector<std::string>{});
        // Attempt 8 is the next due one after 3, which leaves the saved mark to decide the answer.
        game::GameManager::SetAttemptsCounter(8);
        EXPECT_EQ(RateMeController::Instance()->CanShowRateMe(), !c.rated)
            << "the next due run asks again only after later";
    }
}

TEST_F(RateMePromptTest, OverTheWaitingScreenItReturnsToThePlayMenu) {
    OpenMain();
    Boards().ShowBoard(Board::waitForPM);
    // Shown directly, without a due run, so the board beneath is the waiting screen. Later must
    // not lead back to it.
    RateMeController::Instance()->ShowRateMeBoard();
    RunFor(2);
    ASSERT_TRUE(ui.Tap("Canvas/rateMe/Controls/Later"));
    RunFor(1);
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::playMenu));
}

}  // namespace

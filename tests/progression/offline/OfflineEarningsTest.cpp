/*
 * Checks what a returning player is paid for the time away, first as plain arithmetic and then
 * through the offline-earnings board of the main scene. The stored "oets" time marks when the
 * player left; OpenAfter writes it before the scene opens, and the manager's check compares it
 * with the clock to decide whether the board shows. Ads, remote values and the locale are
 * scripted, and the analytics events with the board's prefix are recorded for comparison. Several
 * flags are static, so SetUp and TearDown both put them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/analytics/EventManager.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/runflow/StoredUnixTime.h"
#include "monetization/kit/ScriptedAdKit.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/offline/OfflineEarningsManager.h"
#include "progression/offline/OfflineReward.h"
#include "progression/popups/QuestionPopup.h"
#include "progression/rateme/RateMeController.h"
#include "progression/utils/ApplicationPauseHelper.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/monetization/MonetizationProcess.h"

namespace {

using game::Board;
using game::OfflineEarningsManager;
using game::OfflineReward;

constexpr const char* kGet = "Canvas/offlineEarnings/Controls/Get";
constexpr const char* kVideo = "Canvas/offlineEarnings/Videos/Video";

// The base grows by about 1000 an hour, whatever the multiplier, up to a cap of 2000 times the
// multiplier; the bonus is the base times the multiplier. At 1.5 for one hour that is 1000 + 1500
// = 2500. At 2 for ten hours the cap of 4000 holds, and 4000 + 8000 = 12000. Negative time pays
// nothing, and a span too large for 32 bits still ends at the cap.
TEST(OfflineRewardTest, PaysAboutAThousandAnHourUpToTheCapPlusTheBonus) {
    struct Case {
        float coinMultiplier;
        long long seconds;
        int base, bonus, total;
    };
    const Case cases[] = {
        {1, 36000, 2000, 2000, 4000},    // ten hours: the cap
        {1.5f, 3600, 1000, 1500, 2500},  // nearest(999.99994)
        {0.1f, 36000, 200, 20, 220},     // a fresh install's multiplier
        {1, 901, 250, 250, 500},
        {2, 36000, 4000, 8000, 12000},
        {1, -60, 0, 0, 0},  // a clock set back
        {1, 1LL << 40, 2000, 2000, 4000},
    };
    for (const Case& c : cases) {
        const OfflineReward reward = OfflineReward::For(c.seconds, c.coinMultiplier);
        EXPECT_EQ(reward.base, c.base) << c.coinMultiplier << " for " << c.seconds << " s";
        EXPECT_EQ(reward.bonus, c.bonus) << c.coinMultiplier << " for " << c.seconds << " s";
        EXPECT_EQ(reward.total, c.total) << c.coinMultiplier << " for " << c.seconds << " s";
    }
}

// The main scene as a returning player opens it, videos ready and the remote values loaded.
class OfflineEarningsTest : public run_test::RunFixture {
protected:
    static constexpr int kStart = 1'700'000'000;  // the fixture clock's start

    // The static flags are put back before the fixture starts, while the services are scripted
    // after it, because they belong to the running engine.
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        OfflineEarningsManager::showedFromStartInThisSession = false;
        game::RateMeController::showRateMeAtSceneReload = false;
        game::DebugController::SetDebugValue(game::DebugValueType::MARKETING_BUILD, false);
        game::DebugController::SetDebugValue(game::DebugValueType::HUD_ENABLED, true);
        game::ApplicationPauseHelper::SetPauseState(false);
        RunFixture::SetUp();
        ScriptTheServices();
        events_ = game::EventManager::EventSent.Connect(
            [this](const std::string& name, const game::EventManager::Parameters& parameters) {
                // rfind with position 0 matches only at the beginning of the name, so this is a
                // prefix test; events of other features are left out of the record.
                if (name.rfind("OFFLINE_EARNINGS", 0) == 0) {
                    sent.push_back({name, Parameter(parameters, "VALUE"),
                                    Parameter(parameters, "MULTIPLIER")});
                }
            });
    }
    // These values live as long as the process, so a flag left changed here would reach the next
    // test in the binary.
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        OfflineEarningsManager::showedFromStartInThisSession = false;
        game::RateMeController::showRateMeAtSceneReload = false;
        game::DebugController::SetDebugValue(game::DebugValueType::MARKETING_BUILD, false);
        game::DebugController::SetDebugValue(game::DebugValueType::HUD_ENABLED, true);
        game::ApplicationPauseHelper::SetPauseState(false);
        RunFixture::TearDown();
    }

    // Videos ready and the remote values loaded, in the running engine.
    static void ScriptTheServices() {
        monetization_test::MakeEveryVideoReady();
        // An empty set still counts as loaded, which is what the board's check waits for.
        monetization_test::SetRemoteValues({});
        device::StandIn<device::LinuxLocale>().SetLocale("en_US");
    }

public:
    // An offline-earnings analytics event: its name, amount and multiplier.
    struct Sent {
        std::string name;
        std::string reward;
        std::string multiplier;
        // Lets EXPECT_EQ compare whole vectors of events, including their number and order.
        bool operator==(const Sent&) const = default;
    };

protected:
    // A missing key gives an empty string, so an event sent without its amount or multiplier shows
    // up as a mismatch.
    static std::string Parameter(const game::EventManager::Parameters& parameters,
                                 const std::string& key) {
        for (const auto& [name, value] : parameters) {
            if (name == key) {
                return value;
            }
        }
        return "";
    }

    // The player left `seconds` before the scene opens, with the offline-earnings upgrade at
    // `level` (100: coin multiplier 1, 150: 1.5).
    void OpenAfter(int seconds, int level = 100) {
        // Both values have to be stored before OpenMain, since the check starts with the scene.
        // The fixture's clock begins at kStart, so subtracting gives the time away.
        game::StoredUnixTime::Write("oets", kStart - seconds);
        engine::Settings().SetInt("offlineEarningUpgradeIndex", level);
        OpenMain();
    }

    static OfflineEarningsManager& Offline() { return *OfflineEarningsManager::Instance(); }
    static bool OnBoard(Board board) {
        return game::BoardManager::Instance()->CurrentBoardIs(board);
    }
    static std::uint32_t Balance() { return game::CoinsManager::Instance()->coinValueFast; }
    // Reads 0 as long as no time has been stored, which the pause and quit test uses to show that
    // a start writes nothing.
    static std::int64_t Oets() { return game::StoredUnixTime::Read("oets"); }

    std::vector<Sent> sent;

private:
    engine::Event<const std::string&, const game::EventManager::Parameters&>::Connection events_;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages;
// Sent is public in the fixture so that a free function can name it.
void PrintTo(const OfflineEarningsTest::Sent& sent, std::ostream* out) {
    *out << sent.name << " " << sent.reward << " x" << sent.multiplier;
}

struct ConditionCase {
    const char* name;
    std::optional<int> away;  // none: never left before
    // Runs before the scene opens, so its effect has to be one that the scene's start leaves in
    // place.
    std::function<void()> arrange;
    bool shown;
};

void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.name;
}

// A flag switched on the debug panel earlier in the process, which a scene's start keeps.
void SwitchedEarlier(game::DebugValueType flag, bool value) {
    game::DebugController::Init(nullptr);
    game::DebugController::SetDebugValue(flag, value);
}

// The 900 and 901 second cases pin the limit as strictly more than 900. The cases after them are
// away long enough to see the board, so the one condition each of them changes is what keeps it
// hidden.
const ConditionCase kConditions[] = {
    {"first_launch", std::nullopt, [] {}, false},
    {"away_900_s", 900, [] {}, false},
    {"away_901_s", 901, [] {}, true},
    {"no_video", 901,
     [] { game::ScriptedAdKit::Script().plan.cappedPlacements = {"OFFLINE_EARNINGS_MULTIPLIER"}; },
     false},
    {"head_up_display_off", 3600, [] { SwitchedEarlier(game::DebugValueType::HUD_ENABLED, false); },
     false},
    {"marketing_build", 3600, [] { SwitchedEarlier(game::DebugValueType::MARKETING_BUILD, true); },
     false},
};

class OfflineConditionTest : public OfflineEarningsTest,
                             public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(OfflineConditionTest, TheBoardShowsOnlyAfterMoreThan900SecondsAwayWithAVideoReady) {
    GetParam().arrange();
    // Without a value "oets" stays unwritten, which is different from having been away for zero
    // seconds.
    if (GetParam().away) {
        OpenAfter(*GetParam().away);
    } else {
        OpenMain();
    }
    RunFor(12);
    EXPECT_EQ(OnBoard(Board::offlineEarnings), GetParam().shown);
    // For the hidden cases this is the check that counts: a board that is not up could otherwise
    // just mean that the manager is still deciding.
    EXPECT_FALSE(Offline().CheckRunning()) << "the check has shown the board or given up";
}

INSTANTIATE_TEST_SUITE_P(Conditions, OfflineConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 100 means multiplier 1, so ten hours give the capped 2000 plus a bonus of 2000. The video
// button offers four times that, 16000.
TEST_F(OfflineEarningsTest, TenHoursAtCoinMultiplierOnePayTheCappedFourThousandOnGet) {
    OpenAfter(36000);
    ASSERT_TRUE(OnBoard(Board::offlineEarnings));
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Body/Reward"), "4000");
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Body/VideoReward"), "16000");
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Body/Multiplier"), "x4");
    EXPECT_TRUE(support::UiHarness::Tappable(kVideo));
    const std::uint32_t before = Balance();
    ASSERT_TRUE(ui.Tap(kGet));
    EXPECT_EQ(Balance(), before + 4000);
    EXPECT_EQ(engine::Settings().GetString("coinsValueString", ""), std::to_string(before + 4000));
    EXPECT_EQ(sent, (std::vector<Sent>{{"OFFLINE_EARNINGS_GET", "4000", "1"}}));
    // Collecting moves the stored time to now; otherwise the same hours could be paid again.
    EXPECT_EQ(Oets(), game::GameManager::GetNowSeconds());
    RunFor(0.2);
    EXPECT_TRUE(OnBoard(Board::playMenu)) << "closed 0.1 s after the tap";
    // Showing the play menu starts another check, and twelve seconds are enough for it to finish
    // without finding anything to pay.
    game::BoardManager::Instance()->ShowBoard(Board::playMenu);
    RunFor(12);
    EXPECT_TRUE(OnBoard(Board::playMenu)) << "nothing more to collect";
}

// One hour at multiplier 1.5 gives 1000 + 1500 = 2500, and the video makes it 10000. The outcome
// of the ad is queued before the tap that asks for it.
TEST_F(OfflineEarningsTest, AWatchedVideoPaysFourTimesAndSaysSoBeforeTheBoardCloses) {
    OpenAfter(3600, 150);
    ASSERT_TRUE(OnBoard(Board::offlineEarnings));
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Body/Reward"), "2500");
    const std::uint32_t before = Balance();
    game::ScriptedAdKit::Script().plan.shows.push_back(
        {game::ScriptedAdKit::Result::reward, 0.5, 1.0, true});
    ASSERT_TRUE(ui.Tap(kVideo));
    ASSERT_TRUE(OnBoard(Board::waitForPM));
    // Stops at the frame in which the coins arrive, so the checks below see the board before its
    // closing delay has run. The frame limit keeps a missing reward from hanging the test.
    for (int frame = 0; frame < 300 && Balance() == before; ++frame) {
        RunFrames(1);
    }
    EXPECT_EQ(Balance(), before + 10000);
    EXPECT_TRUE(OnBoard(Board::offlineEarnings)) << "back on the board";
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Earned"), "EARNED: 10000");
    EXPECT_EQ(ui.TextAt("Canvas/offlineEarnings/Body/Reward"), "2500") << "not recomputed";
    EXPECT_EQ(sent, (std::vector<Sent>{{"OFFLINE_EARNINGS_MULTIPLIER", "10000", "4"}}));
    EXPECT_FALSE(support::UiHarness::Tappable(kGet)) << "the controls went at once";
    // Still open after 1.5 s and gone after 2.5 s: the two checks enclose the two-second delay.
    RunFor(1.5);
    EXPECT_TRUE(OnBoard(Board::offlineEarnings));
    RunFor(1);
    EXPECT_TRUE(OnBoard(Board::playMenu)) << "closed 2 s after the reward";
}

TEST_F(OfflineEarningsTest, ACancelledVideoBringsTheBoardBackRecomputedWithNothingPaid) {
    OpenAfter(3000);
    ASSERT_TRUE(OnBoard(Board::offlineEarnings));
    const std::uint32_t before = Balance();
    const std::int64_t left = Oets();
    game::ScriptedAdKit::Script().plan.shows.push_back(
        {game::ScriptedAdKit::Result::cancel, 0.5, 1.0, true});
    ASSERT_TRUE(ui.Tap(kVideo));
    // The pause comes while the ad is pending. Writing the time here would shrink the time away to
    // almost nothing and lose the earnings when the video is cancelled.
    engine().SendApplicationPause(true);
    EXPECT_EQ(Oets(), left) << "a pause while its video is pending keeps the time away";
    engine().SendApplicationPause(false);
    for (int frame = 0; frame < 300 && !OnBoard(Board::offlineEarnings); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(OnBoard(Board::offlineEarnings));
    // The clock moved on while the ad ran, so the amount is worked out anew from the unchanged
    // leaving time: 3000 s give a base of 833, 3004 s already 834.
    EXPECT_EQ(Offline().offlineEarningCoinsValue,
              OfflineReward::For(game::GameManager::GetNowSeconds() - left, 1).base);
    EXPECT_EQ(Balance(), before);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(game::QuestionPopup::Instance()->isShowed);
    EXPECT_EQ(Oets(), left);
}

// The handlers are called directly, because the controls stop reacting to taps after the first
// one. Both calls come without a frame between them, and the first decides the amount: 4000 for a
// plain collect, 16000 for a video.
TEST_F(OfflineEarningsTest, ASecondTapBeforeTheBoardClosesGrantsNothing) {
    struct Case {
        const char* name;
        bool videoFirst;
        bool videoSecond;
        long long paid;
    };
    const Case cases[] = {
        {"get_get", false, false, 4000},
        {"get_then_video_reward", false, true, 4000},
        {"video_reward_then_get", true, false, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new engine, so the services have to be scripted again and the
        // once-per-session flag cleared, or the board would not be offered a second time.
        Restart();
        ScriptTheServices();
        sent.clear();
        OfflineEarningsManager::showedFromStartInThisSession = false;
        OpenAfter(36000);
        ASSERT_TRUE(OnBoard(Board::offlineEarnings));
        const std::uint32_t before = Balance();
        for (bool video : {c.videoFirst, c.videoSecond}) {
            if (video) {
                Offline().AddVideoReward();
            } else {
                Offline().ButtonGet();
            }
        }
        // Covers both closing delays, 0.1 s after a plain collect and 2 s after a video.
        RunFor(3);
        EXPECT_EQ(Balance(), before + c.paid);
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_TRUE(OnBoard(Board::playMenu));
    }
}

TEST_F(OfflineEarningsTest, TheTimeAwayIsKeptAtPauseQuitAndCollectAndAResumeChecksAgain) {
    OpenMain();
    EXPECT_EQ(Oets(), 0) << "never written at start";
    engine().SendApplicationPause(true);
    const std::int64_t paused = game::GameManager::GetNowSeconds();
    EXPECT_EQ(Oets(), paused);
    // 1000 s is past the limit of 900, so the resume has something to offer. The clock moves while
    // the application is paused, and one frame takes it in before the resume.
    AdvanceClock(1000);
    RunFrames(1);  // the frame that takes in the time the device slept
    engine().SendApplicationPause(false);
    RunFor(3);
    ASSERT_TRUE(OnBoard(Board::offlineEarnings)) << "the resume looked again";
    // The flag belongs to the offer made at a scene's start; a board brought up by a resume leaves
    // it unset.
    EXPECT_FALSE(OfflineEarningsManager::showedFromStartInThisSession);
    engine().SendApplicationPause(true);
    // The reward on screen is not collected yet, so the leaving time it is based on has to stay.
    EXPECT_EQ(Oets(), paused) << "not while the board is up";
    engine().SendApplicationPause(false);
    RunFor(1);
    ASSERT_TRUE(ui.Tap(kGet));
    const std::int64_t collected = game::GameManager::GetNowSeconds();
    EXPECT_EQ(Oets(), collected);
    // Moves the clock away from the moment of collecting, so the time stored at quit can be told
    // apart from it.
    RunFor(100);
    const std::int64_t quit = game::GameManager::GetNowSeconds();
    // Restart ends the running engine, which counts as quitting and stores the time read just
    // before.
    Restart();
    EXPECT_EQ(Oets(), quit);
}

TEST_F(OfflineEarningsTest, ADueRateMePromptGoesFirstAndTheBoardFollowsItsClose) {
    game::RateMeController::showRateMeAtSceneReload = true;
    OpenAfter(3600);
    EXPECT_TRUE(OnBoard(Board::rateMe));
    ASSERT_TRUE(ui.Tap("Canvas/rateMe/Controls/Later"));
    RunFor(3);
    EXPECT_TRUE(OnBoard(Board::offlineEarnings)) << "checked again at the play menu's show";
}

// SetUp has already loaded the remote values, so the process is reset and just the videos are made
// ready again. That leaves the remote values as the one thing the check is waiting for.
TEST_F(OfflineEarningsTest, ACheckWaitingForRemoteValuesEndsWhenARunStarts) {
    monetization_test::ResetMonetizationProcess();
    monetization_test::MakeEveryVideoReady();
    OpenAfter(3600);
    // Well beyond the twelve seconds in which the other checks finish, so the wait for remote
    // values does not run out in that time.
    RunFor(30);
    EXPECT_FALSE(OnBoard(Board::offlineEarnings));
    EXPECT_TRUE(Offline().CheckRunning()) << "still waiting in steps of a quarter second";
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    EXPECT_FALSE(Offline().CheckRunning());
}

}  // namespace

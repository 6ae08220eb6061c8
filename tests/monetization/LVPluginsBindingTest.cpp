/*
 * Plays reward videos through the ad binding in the real main scene, with the ad kit and the
 * remote values replaced by scripts, and checks what the player ends up with. A test scripts the
 * kit and the fetches, opens the scene, asks for a video, lets game time run and then reads
 * boards, popups, coins and upgrades. The script must be in place before the scene opens, because
 * the binding starts the kit and fetches while opening. The binding's flags are static and outlive
 * a scene, so tables that go through several starts reset them and the framework before a row and
 * deinitialize the framework after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/runflow/GameManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/ScriptedAdKit.h"
#include "monetization/remote/ScriptedRemoteConfig.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/offline/OfflineEarningsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/upgrades/CarParameterManager.h"
#include "tests/monetization/BindingFixture.h"
#include "tests/support/UiHarness.h"

namespace {

using game::Board;
using game::BonusType;
using game::LVPluginsBinding;
using game::ScriptedAdKit;
using Result = game::ScriptedAdKit::Result;

// Adds to the shared fixture what these tests read from the scene. The helpers look their objects
// up at the moment of the call and hold no pointers, so they stay usable after a restart or a
// scene reload within one test.
class LVPluginsBindingTest : public monetization_test::BindingFixture {
protected:
    // Needs an open scene: Instance() is dereferenced without a check, so a call before OpenMain
    // has no board manager to ask.
    static Board CurrentBoard() { return game::BoardManager::Instance()->CurrentBoard(); }
    // A scene without an event system counts as input off, so EXPECT_TRUE(InputOn()) also fails
    // when the object is gone, not just when it is disabled.
    static bool InputOn() {
        const ui::EventSystem* events = engine::FindFirstObject<ui::EventSystem>(true);
        return events != nullptr && events->enabled();
    }
    // Everything a video stops, as the game has it after one.
    void ExpectRestored() {
        EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_TRUE(InputOn());
        EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen);
        // Only rules out the waiting board, because the board that follows a video depends on what
        // was asked for. Tests that know which one to expect check it themselves.
        EXPECT_NE(CurrentBoard(), Board::waitForPM);
        EXPECT_EQ(Binding().bonusType, BonusType::none);
    }

    // A car the roster still locks, which a video can lend for a run.
    static int LockedCar() {
        // Takes the lowest id that a video can unlock. The answer comes from the live roster, so
        // it can change once a car has been lent; a test that needs the id later has to keep it.
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        for (int id = 0; id < static_cast<int>(cars->carParameters.size()); ++id) {
            if (cars->CanUnlockCarByVideo(id)) {
                return id;
            }
        }
        // No car qualifies. This equals the starting value of tried, and no index into
        // carParameters has it.
        return -1;
    }

    // The car that the current row asks for. It is taken before the video is requested, because
    // asking LockedCar() again after the reward may name a different car.
    inline static long long tried = -1;
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

// The first scripted fetch fails and the second succeeds. A failed fetch still sets IsInitialized
// and sends the announcement, but leaves IsReady false, and that is what makes the next scene
// fetch again. The announcement goes out once per scene, with or without a fetch: three scenes
// give three announcements but only two fetches.
TEST_F(LVPluginsBindingTest, AFailedFetchAnnouncesItselfAndTheNextSceneFetchesAgain) {
    ScriptFillingKit();
    game::ScriptedRemoteConfig& remote = ScriptFetches({false, true}, {{"x", "1"}});
    OpenMain();
    EXPECT_TRUE(LVPluginsBinding::IsInitialized);
    EXPECT_EQ(remote.fetchCount(), 1) << "the kit's own first fetch";
    EXPECT_FALSE(LVPluginsBinding::IsReady);
    EXPECT_EQ(initializations, 1);
    EXPECT_TRUE(LVPluginsBinding::isInReview) << "no store version yet";

    ReloadMain();
    EXPECT_EQ(remote.fetchCount(), 2) << "forced by the later scene";
    EXPECT_TRUE(LVPluginsBinding::IsReady);
    EXPECT_EQ(initializations, 2);

    ReloadMain();
    EXPECT_EQ(remote.fetchCount(), 2) << "ready: no new fetch";
    EXPECT_EQ(initializations, 3);
}

// Nothing can be fetched here, so this guards against a binding that waits forever for a result:
// listeners still get their one announcement, with IsReady left false.
TEST_F(LVPluginsBindingTest, WithoutARemoteServiceTheBindingStillAnnouncesItself) {
    ScriptFillingKit();
    game::ScriptedRemoteConfig::Script().plan.installed = false;
    OpenMain();
    EXPECT_FALSE(LVPluginsBinding::IsReady);
    EXPECT_EQ(initializations, 1);
}

TEST_F(LVPluginsBindingTest, TheStoreVersionDecidesReviewModeAndIsKeptOnlyWhenReadable) {
    // This build's own version is 0.1.0.
    struct Case {
        const char* name;
        const char* remote;  // null: the key is absent
        const char* storedBefore;
        bool inReview;
        const char* storedAfter;
    };
    // The game is in review while the store's version is below its own. A store at 0.1.0 equals
    // this build, so review is off; 0.0.9 is lower, so it is on. An unreadable remote value turns
    // review on even though 0.1.0 is stored, and leaves the stored value alone. With the key
    // absent the stored 0.2 decides, and it is above 0.1.0. With neither, 0.0 is stored and counts
    // as lower.
    const Case cases[] = {
        {"same version", "0.1.0", nullptr, false, "0.1.0"},
        {"older store", "0.0.9", nullptr, true, "0.0.9"},
        {"unreadable remote", "0.x", "0.1.0", true, "0.1.0"},
        {"absent: the last known one", nullptr, "0.2", false, "0.2"},
        {"fresh install", nullptr, nullptr, true, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        monetization_test::ResetMonetizationProcess();
        framework::Core::Reset();
        // Each row must start from its own storedBefore alone. The fresh install row in particular
        // needs the key to be absent, not left at the 0.2 of the row before it.
        settings().DeleteKey("_GAME_VERSION_ON_STORE");
        if (c.storedBefore != nullptr) {
            settings().SetString("_GAME_VERSION_ON_STORE", c.storedBefore);
        }
        game::RemoteValueController::Values values;
        if (c.remote != nullptr) {
            values["_GAME_VERSION_ON_STORE"] = c.remote;
        }
        ScriptFillingKit();
        ScriptFetches({true}, values);
        OpenMain();
        ASSERT_TRUE(LVPluginsBinding::IsReady);
        EXPECT_EQ(LVPluginsBinding::isInReview, c.inReview);
        // The flag says that a usable version at or above this build was found, not that a remote
        // value arrived: it is true for the row that has only the stored 0.2 and false for the
        // readable 0.0.9.
        EXPECT_EQ(LVPluginsBinding::versionWasReaded, !c.inReview);
        EXPECT_EQ(settings().GetString("_GAME_VERSION_ON_STORE"), c.storedAfter);
        framework::Core::Deinitialize();
    }
}

// Both %@ marks in the link take the kit's app id. The second call runs with the id cleared and
// must open nothing, which is why the list of opened links holds one entry after two calls.
TEST_F(LVPluginsBindingTest, TheReviewPageOpensTheCheckedLinkWithTheKitsAppId) {
    ScriptFillingKit();
    ScriptFetches({true}, {{"PM_REVIEW_URL", "https://r.example/%@/%@"}});
    OpenMain();
    auto& links = device::StandIn<device::LinuxLinks>();
    Binding().DisplayAppReviewPage();
    game::ScriptedAdKit::Script().plan.appId.clear();
    Binding().DisplayAppReviewPage();
    EXPECT_EQ(links.openedUrls,
              (std::vector<std::string>{"https://r.example/com.airtime.game/com.airtime.game"}));
}

TEST_F(LVPluginsBindingTest, EachBonusTypeRewardsItsOwnTargetOnce) {
    struct Case {
        const char* name;
        BonusType type;
        // Asks for the video the way the screen does; returns the target's state.
        std::function<void()> ask;
        std::function<long long()> state;
        // Zero or more is the amount by which state must grow. The negative values are markers: -1
        // means growth by the result screen's totalVideoReward, known only once the video was
        // asked for, and -2 means that state must equal the car in tried, whatever it was before.
        long long expectedChange;
    };
    using game::CarParameterManager;
    // The type names do not always match what they raise: upgrade_boost raises the tires and
    // upgrade_bonus the offline earnings level. The rows that need a screen's own button go
    // through that screen, since the screen prepares the reward; the plain upgrades call ShowVideo
    // directly.
    const Case cases[] = {
        // First, while the coin multiplier is a fresh install's 0.1: an hour away pays the
        // capped 200 and a bonus of 20, four times.
        {"offline earnings video", BonusType::offline_earnings,
         [] {
             game::OfflineEarningsManager::SetOfflineEarningsTimeStart(
                 game::GameManager::GetNowSeconds() - 3600);
             game::BoardManager::Instance()->ShowBoard(Board::offlineEarnings);
             game::OfflineEarningsManager::Instance()->ButtonWatchAd();
         },
         [] { return static_cast<long long>(game::CoinsManager::Instance()->coinValueFast); }, 880},
        {"engine", BonusType::upgrade_engine,
         [] { Binding().ShowVideo(BonusType::upgrade_engine); },
         [] { return static_cast<long long>(CarParameterManager::engineUpgradeIndex()); }, 1},
        {"tires", BonusType::upgrade_boost, [] { Binding().ShowVideo(BonusType::upgrade_boost); },
         [] { return static_cast<long long>(CarParameterManager::tiresUpgradeIndex()); }, 1},
        {"offline earnings", BonusType::upgrade_bonus,
         [] { Binding().ShowVideo(BonusType::upgrade_bonus); },
         [] { return static_cast<long long>(CarParameterManager::offlineEarningUpgradeIndex()); },
         1},
        {"try car", BonusType::try_car,
         [] { game::NewCarCounterManager::Instance()->TryUnlockCarByVideo(LockedCar()); },
         [] {
             return static_cast<long long>(game::NewCarCounterManager::Instance()->SelectedCarID());
         },
         -2},
        {"result multiplier", BonusType::result_page_multiplier,
         [] {
             game::ResultScreenManager* result = game::ResultScreenManager::Instance();
             result->totalReward = 100;
             game::BoardManager::Instance()->ShowBoard(Board::resultPage);
             result->ButtonVideoAd();
         },
         [] { return static_cast<long long>(game::CoinsManager::Instance()->coinValueFast); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        monetization_test::ResetMonetizationProcess();
        framework::Core::Reset();
        ScriptedAdKit& kit = ScriptFillingKit();
        // The result page's needle off, so its video starts at the press.
        ScriptFetches({true},
                      {{"_GAME_VERSION_ON_STORE", "0.1.0"}, {"_GAME_END_MULTIPLIER_TYPE", "0"}});
        OpenMain();
        const long long before = c.state();
        tried = LockedCar();
        c.ask();
        // Checked before any time runs: the type is set by the request itself and stays set until
        // the video is over, when ExpectRestored() wants it back at none.
        EXPECT_EQ(Binding().bonusType, c.type);
        RunFor(1);
        EXPECT_EQ(CurrentBoard(), Board::waitForPM);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_FALSE(InputOn()) << "off while the video is displayed";
        RunFor(4);
        // By now the scripted video has ended and paid. This extra success arrives with no request
        // open, so a binding that paid on every success callback would show a doubled change
        // below.
        kit.Inject(ScriptedAdKit::Callback::success);
        RunFor(1);
        // Worked out only after the video, because totalVideoReward is read from the result screen
        // here. For the engine row it is the old index plus 1.
        const long long expected =
            c.expectedChange >= 0 ? before + c.expectedChange
            : c.expectedChange == -1
                ? before + game::ResultScreenManager::Instance()->totalVideoReward
                : tried;
        EXPECT_EQ(c.state(), expected) << "a second success grants nothing";
        ExpectRestored();
        if (c.type == BonusType::try_car) {
            EXPECT_EQ(CurrentBoard(), Board::playMenu);
        }
        if (c.type == BonusType::result_page_multiplier) {
            EXPECT_EQ(LVPluginsBinding::rewardVideoCounter, 1);
            EXPECT_GT(expected, 100);
        }
        // The enum's number is the index into videoVariants, so the order of the two has to stay
        // in step. For upgrade_engine the last call reads ShowRewarded UPGRADE_ENGINE.
        EXPECT_EQ(kit.calls().back(),
                  std::string("ShowRewarded ") +
                      LVPluginsBinding::videoVariants[static_cast<int>(c.type)]);
        EXPECT_TRUE(Popups().empty());
        framework::Core::Deinitialize();
    }
}

// Covers the ways a video can end without a reward. A cancelled one blames the player for not
// watching to the end; a failure, a timeout or a missing network shares one message. In each case
// the upgrade stays at 0, the play menu returns and exactly one popup is shown.
TEST_F(LVPluginsBindingTest, VideosThatDoNotPayRestoreTheGameAndSaySo) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAdKit&)> script;
        double runFor;
        const char* popup;
    };
    const Case cases[] = {
        {"cancelled", [](ScriptedAdKit& kit) { kit.plan.everyShow->result = Result::cancel; }, 4,
         "You need to watch whole video"},
        {"failed", [](ScriptedAdKit& kit) { kit.plan.everyShow->result = Result::fail; }, 1,
         "No video at the moment. Please try again."},
        {"never displayed",
         [](ScriptedAdKit& kit) {
             kit.plan.everyShow = ScriptedAdKit::Show{Result::none, 0, 0, false};
         },
         10.5, "No video at the moment. Please try again."},
        {"displayed, never ends",
         [](ScriptedAdKit& kit) { kit.plan.everyShow->result = Result::none; }, 121.5,
         "No video at the moment. Please try again."},
        {"no network",
         [](ScriptedAdKit&) {
             device::StandIn<device::LinuxNetwork>().scripted =
                 device::NetworkReachability::NotReachable;
         },
         7, "No video at the moment. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        monetization_test::ResetMonetizationProcess();
        framework::Core::Reset();
        ScriptedAdKit& kit = ScriptFillingKit();
        ScriptFetches({true}, {});
        OpenMain();
        // Changed only after the scene is open, so the kit's start and the fetch succeed as usual
        // and the trouble hits the video alone.
        c.script(kit);
        Binding().ShowVideo(BonusType::upgrade_engine);
        EXPECT_TRUE(game::BackButtonHandler::IsWaitingScreen);
        EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0);
        // Brackets the moment of the popup within one second. For the video that is never
        // displayed, 9.5 seconds pass without a popup and it must be there by 10.5; for the one
        // that is displayed but never ends, the bounds are 120.5 and 121.5. A changed timeout in
        // the binding therefore needs a changed runFor here.
        RunFor(c.runFor - 1);
        EXPECT_TRUE(Popups().empty()) << "not yet";
        RunFor(1);
        EXPECT_EQ(Popups(), std::vector<std::string>{c.popup});
        ExpectRestored();
        EXPECT_EQ(game::CarParameterManager::engineUpgradeIndex(), 0);
        EXPECT_EQ(CurrentBoard(), Board::playMenu);
        framework::Core::Deinitialize();
    }
}

// Runs the same video twice, once watched to the end and once closed early. Watching raises the
// tires level by 1 without a popup; closing leaves the level and brings up one popup.
TEST_F(LVPluginsBindingTest, TheStandInAdPanelPaysAWaitingPlayerAndCancelsOnClose) {
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "waited");
        Restart();
        monetization_test::ResetMonetizationProcess();
        framework::Core::Reset();
        ScriptFillingKit(5);
        ScriptFetches({true}, {});
        OpenMain();
        const int levelBefore = game::CarParameterManager::tiresUpgradeIndex();
        Binding().ShowVideo(BonusType::upgrade_boost);
        RunFor(1.5);
        engine::GameObject* panel = engine::GameObject::FindAtPath("Canvas/StandInAd");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(ui.TextAt("Canvas/StandInAd/Title"), "AD: UPGRADE_BOOST");
        if (close) {
            // The panel reads the pointer itself: the screen's controls are off under a video.
            ui.TapAt(ui::RectTransformUtility::ScreenCenter(
                *ui::RectTransform::Of(*engine::GameObject::FindAtPath("Canvas/StandInAd/Close"))));
            // Closing takes effect within two frames, with no need to wait for the video's own
            // length.
            RunFrames(2);
        } else {
            RunFor(5);
        }
        EXPECT_FALSE(panel->activeInHierarchy());
        EXPECT_EQ(game::CarParameterManager::tiresUpgradeIndex(), levelBefore + (close ? 0 : 1));
        EXPECT_EQ(Popups().size(), close ? 1u : 0u);
        ExpectRestored();
        framework::Core::Deinitialize();
    }
}

// While the placement is capped the binding keeps looking for a video and does not give up at
// once. After 3.2 seconds the kit's last call is still its start; once the cap is lifted, the show
// must follow within 0.35 seconds, so the checks repeat at least that often.
TEST_F(LVPluginsBindingTest, AVideoThatBecomesReadyLateIsShownAtTheNextCheck) {
    ScriptedAdKit& kit = ScriptFillingKit();
    ScriptFetches({true}, {});
    OpenMain();
    kit.plan.cappedPlacements = {"UPGRADE_ENGINE"};
    Binding().ShowVideo(BonusType::upgrade_engine);
    RunFor(3.2);
    kit.plan.cappedPlacements.clear();
    EXPECT_EQ(kit.calls().back(), "StartLVKIT");
    RunFor(0.35);
    EXPECT_EQ(kit.calls().back(), "ShowRewarded UPGRADE_ENGINE");
}

}  // namespace

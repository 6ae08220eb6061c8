/*
 * Runs the play menu's three upgrade buttons in the real main scene, from the choice between
 * selling for coins and offering a video to the purchase and its event, label and balance. Stored
 * levels, remote values and video readiness have to be in place before LoadMain, as the buttons
 * take their first state from them while the scene comes up. Most tests then call ButtonAction
 * directly, which passes by the button's own on/off state; the tap tests go through the UI harness
 * and wait for the slide to finish.
 */
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/labels/Label.h"
#include "monetization/binding/BonusType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/widgets/GuiRectAnim.h"
#include "progression/widgets/RotateButton.h"
#include "tests/progression/EconomyFixture.h"
#include "tests/support/UiHarness.h"

namespace {

using game::BonusType;
using game::CarParameterManager;
using game::CarParameters;
using game::UpgradeButton;
using State = game::UpgradeButton::State;

// The play menu's three upgrade buttons as the main scene wires them.
class UpgradeBoardTest : public progression_test::EconomyFixture {
protected:
    // The balance is written to the settings before the scene loads, so the coins manager starts
    // with it. A failed assertion ends only this helper.
    void LoadMain(int coins) {
        settings().SetString("coinsValueString", std::to_string(coins));
        run_test::FrameworkSession::StartAfterFirstScene(engine());
        ASSERT_TRUE(LoadScene("Main"));
        RunFrames(1);
        manager = CarParameterManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The order is engine, tires, offline earnings, and the tables indexed by track in the
        // tests below depend on it.
        buttons = {manager->engineUpgradeButton.get(), manager->tiresUpgradeButton.get(),
                   manager->offlineEarningsUpgradeButton.get()};
        for (UpgradeButton* button : buttons) {
            ASSERT_NE(button, nullptr);
        }
        // Drops any balance change reported during loading, so a test sees only its own.
        coinChanges.clear();
    }

    // Whether the button can be used once its slide rests on screen; while the play menu is
    // away or sliding, the slide holds every button off.
    static bool Interactable(const UpgradeButton* button) {
        return button->GetComponent<game::GuiRectAnim>()->buttonInteractable();
    }

    static std::uint32_t Balance() { return game::CoinsManager::Instance()->coinValueFast; }

    // The kit's start and fill arrive at the next frames' callback points.
    void MakeEveryVideoReady() {
        monetization_test::MakeEveryVideoReady();
        RunFrames(2);
    }

    CarParameterManager* manager = nullptr;
    std::array<UpgradeButton*, 3> buttons{};
    // The harness advances the game through the fixture's own frame loop.
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(UpgradeBoardTest, BuyingALevelSpendsItsPriceAndLogsTheNewLevel) {
    game::LVPluginsBinding::IsReady = true;
    // Levels are stored from 0 but shown from 1: the purchase moves 5 to 6, and both the event and
    // the label say 7.
    CarParameterManager::SetEngineUpgradeIndex(5);
    LoadMain(100000);
    const int price = manager->GetUpgradePrice(5);
    EXPECT_EQ(buttons[0]->price, price);
    // Read before the purchase to show that buying also refreshes the current parameters.
    const float torqueBefore = manager->currentParameters.torque;

    buttons[0]->ButtonAction();

    EXPECT_EQ(CarParameterManager::engineUpgradeIndex(), 6);
    EXPECT_EQ(Balance(), 100000u - price);
    EXPECT_EQ(settings().GetString("coinsValueString"), std::to_string(100000 - price));
    EXPECT_EQ(coinChanges, (std::vector<CoinChange>{{100000, 100000u - price}}));
    EXPECT_EQ(events,
              (std::vector<SentEvent>{{"UPGRADE_ENGINE_FOR_COINS", {{"UPGRADE_LEVEL", "7"}}}}));
    // The level label words it in its language ("LEVEL {0}") once its button shows.
    auto* level = dynamic_cast<content::Label*>(buttons[0]->levelValueTxt.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Parameters(), std::vector<std::string>{"7"});
    // A label in a hidden branch does not word its text, so every ancestor up to the root is
    // switched on.
    for (engine::GameObject* up = &level->gameObject(); up != nullptr; up = up->parent()) {
        up->SetActive(true);
    }
    EXPECT_EQ(level->text(), "LEVEL 7");
    EXPECT_EQ(buttons[0]->price, manager->GetUpgradePrice(6));
    EXPECT_GT(manager->currentParameters.torque, torqueBefore);
}

TEST_F(UpgradeBoardTest, EachTrackLogsItsOwnEventForCoinsAndForVideo) {
    game::LVPluginsBinding::IsReady = true;
    // Enough coins for one level on each track, so the balance refuses none of the three
    // purchases.
    LoadMain(1000000);
    const char* forCoins[] = {"UPGRADE_ENGINE_FOR_COINS", "UPGRADE_BOOST_FOR_COINS",
                              "UPGRADE_BONUS_FOR_COINS"};
    for (int track = 0; track < 3; ++track) {
        events.clear();
        buttons[track]->ButtonAction();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, forCoins[track]);
    }
    events.clear();
    // The rewards are granted directly, with no video shown. Each track went from 0 to 1 with the
    // coins and now reaches 2, which is logged as level 3.
    manager->AddVideoEngineReward();
    manager->AddVideoBoostReward();
    manager->AddVideoBonusReward();
    EXPECT_EQ(events,
              (std::vector<SentEvent>{{"UPGRADE_ENGINE_FOR_VIDEO", {{"UPGRADE_LEVEL", "3"}}},
                                      {"UPGRADE_BOOST_FOR_VIDEO", {{"UPGRADE_LEVEL", "3"}}},
                                      {"UPGRADE_BONUS_FOR_VIDEO", {{"UPGRADE_LEVEL", "3"}}}}));
    EXPECT_EQ(CarParameterManager::offlineEarningUpgradeIndex(), 2);
}

TEST_F(UpgradeBoardTest, EventsAreDroppedUntilTheBindingIsReady) {
    LoadMain(1000);
    buttons[0]->ButtonAction();
    // The purchase goes through all the same; only its event is lost.
    EXPECT_EQ(CarParameterManager::engineUpgradeIndex(), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(UpgradeBoardTest, WithoutEnoughCoinsNothingIsBought) {
    LoadMain(10);
    for (UpgradeButton* button : buttons) {
        EXPECT_EQ(button->state, State::forCoins);
        EXPECT_FALSE(Interactable(button)) << "gray";
        // Called although the button is off, so the action itself has to notice that 10 coins are
        // too few.
        button->ButtonAction();
    }
    EXPECT_EQ(CarParameterManager::engineUpgradeIndex(), 0);
    EXPECT_EQ(CarParameterManager::tiresUpgradeIndex(), 0);
    EXPECT_EQ(Balance(), 10u);
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_EQ(settings().GetString("coinsValueString"), "10");
}

TEST_F(UpgradeBoardTest, EarningCoinsMakesAButtonAffordable) {
    LoadMain(0);
    EXPECT_FALSE(Interactable(buttons[1]));
    // Adds exactly the price, so a balance equal to the price must be enough.
    game::CoinsManager::Instance()->AddCoins(buttons[1]->price, true, true);
    EXPECT_TRUE(Interactable(buttons[1]));
    EXPECT_EQ(buttons[1]->coinValueTxt->text(), std::to_string(buttons[1]->price));
}

TEST_F(UpgradeBoardTest, ShortOfCoinsOneRandomTrackOffersAVideo) {
    std::set<int> offered;
    // Every restart draws the offering track again, and the loop stops once all three have been
    // seen. If the tracks are equally likely, 40 draws miss one of them with a chance below one in
    // a million.
    for (int attempt = 0; attempt < 40 && offered.size() < 3; ++attempt) {
        Restart();
        // The videos have to be ready before the scene loads, as the offer is made while the
        // buttons set themselves up.
        MakeEveryVideoReady();
        LoadMain(0);
        int videos = 0;
        for (int track = 0; track < 3; ++track) {
            if (buttons[track]->state == State::forVideo) {
                ++videos;
                offered.insert(track);
                EXPECT_TRUE(Interactable(buttons[track]));
            } else {
                EXPECT_FALSE(Interactable(buttons[track])) << "gray";
            }
        }
        // Without the force setting just one track gets the offer, however many videos are ready.
        EXPECT_EQ(videos, 1);
    }
    EXPECT_EQ(offered.size(), 3u) << "every track can be the one";
}

TEST_F(UpgradeBoardTest, TheVideoButtonAsksTheBindingForItsTracksVideo) {
    MakeEveryVideoReady();
    LoadMain(0);
    const BonusType types[] = {BonusType::upgrade_engine, BonusType::upgrade_boost,
                               BonusType::upgrade_bonus};
    int track = 0;
    // The offering track is random, so it is searched for. This relies on one always being offered
    // when there are no coins and every video is ready.
    while (buttons[track]->state != State::forVideo) {
        ++track;
    }
    buttons[track]->ButtonAction();
    // The press only passes the track's bonus type to the binding; the levels and the balance stay
    // as they were.
    EXPECT_EQ(game::LVPluginsBinding::Instance()->bonusType, types[track]);
    EXPECT_EQ(CarParameterManager::engineUpgradeIndex() + CarParameterManager::tiresUpgradeIndex() +
                  CarParameterManager::offlineEarningUpgradeIndex(),
              0)
        << "only the watched video grants the level";
    EXPECT_TRUE(coinChanges.empty());
}

TEST_F(UpgradeBoardTest, ForcedVideoOffersFollowEachTracksOwnVideo) {
    struct Case {
        const char* name;
        bool ready;
        int coins;
        std::array<State, 3> states;
    };
    // The third track's placement is capped, so it has no video and stays with coins even when the
    // offer is forced. Forcing does not touch tracks the player can pay for.
    const Case cases[] = {
        {"binding not ready", false, 0, {State::forCoins, State::forCoins, State::forCoins}},
        {"every short track with its video",
         true,
         0,
         {State::forVideo, State::forVideo, State::forCoins}},
        {"affordable tracks sell for coins",
         true,
         100000,
         {State::forCoins, State::forCoins, State::forCoins}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        monetization_test::SetRemoteValues({{"_GAME_FORCE_UPGRADE_FOR_VIDEO", "TRUE"}});
        MakeEveryVideoReady();
        // Has to come after MakeEveryVideoReady, so that the case's own value is the one in force
        // when the scene loads.
        game::LVPluginsBinding::IsReady = c.ready;
        game::ScriptedAdKit::Script().plan.cappedPlacements = {"UPGRADE_BONUS"};
        LoadMain(c.coins);
        for (int track = 0; track < 3; ++track) {
            EXPECT_EQ(buttons[track]->state, c.states[track]) << track;
        }
    }
}

TEST_F(UpgradeBoardTest, TheTopLevelShowsOnlyItsTopContentAndIgnoresClicks) {
    // 199 is the highest stored level and is shown as 200.
    CarParameterManager::SetTiresUpgradeIndex(199);
    LoadMain(1000000);
    UpgradeButton* tires = buttons[1];
    EXPECT_TRUE(tires->maxUpgrade);
    EXPECT_FALSE(Interactable(tires));
    EXPECT_FALSE(tires->forCoins->activeSelf());
    EXPECT_EQ(tires->levelValueTxt->text(), "LEVEL 200");
    // There are plenty of coins, so it is the top level and not the balance that refuses the
    // click.
    tires->ButtonAction();
    EXPECT_EQ(CarParameterManager::tiresUpgradeIndex(), 199);
    EXPECT_TRUE(coinChanges.empty());
}

TEST_F(UpgradeBoardTest, ATapOnTheSlidInButtonBuysALevel) {
    game::GameManager::SetAttemptsCounter(1);
    LoadMain(1000);
    game::BoardManager::Instance()->ShowBoard(game::Board::playMenu);
    // Time for the board to slide in; the buttons cannot be used while it moves.
    RunFor(3);
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Body/Coins"), "1000");
    EXPECT_TRUE(ui.Tap("Canvas/playMenu/Controls/UpgradeEngine"));
    EXPECT_EQ(CarParameterManager::engineUpgradeIndex(), 1);
    // 50 is the scene's price for the first level, and the coin display has to follow the purchase
    // at once.
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Body/Coins"), std::to_string(1000 - 50));
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/UpgradeEngine/Level"), "LEVEL 2");
}

// Reads the scene's own curves and sets, so a change to the tuning is held to these limits. Prices
// must rise strictly from 50 at level 0 to a five-digit sum at level 198, the last one that can
// still be upgraded.
TEST_F(UpgradeBoardTest, TheSceneTuningRisesFromTensToTensOfThousands) {
    LoadMain(0);
    EXPECT_EQ(manager->GetUpgradePrice(0), 50);
    int previous = 0;
    for (int level = 0; level < 199; ++level) {
        const int price = manager->GetUpgradePrice(level);
        EXPECT_GT(price, previous) << level;
        previous = price;
    }
    EXPECT_GE(previous, 10000);
    EXPECT_LT(previous, 100000);
    // Both ends of the range, with all three tracks at the same level, must leave a car that can
    // drive and earn.
    for (int level : {0, 199}) {
        CarParameterManager::SetEngineUpgradeIndex(level);
        CarParameterManager::SetTiresUpgradeIndex(level);
        CarParameterManager::SetOfflineEarningUpgradeIndex(level);
        manager->UpdateCurrentCarParameters();
        const CarParameters& p = manager->currentParameters;
        EXPECT_GT(p.torque, 0) << level;
        EXPECT_GT(p.frictionValue, 0) << level;
        EXPECT_GT(p.frictionSlip, 0) << level;
        EXPECT_GT(p.coinsMultiplier, 0) << level;
        EXPECT_GE(p.startTimeScale, 1) << level;
    }
}

}  // namespace

namespace {

// Once the play menu has slid in, a button the balance cannot pay is still grayed: a tap does
// nothing and its wobble rests. The balance may change while the buttons are still sliding.
TEST_F(UpgradeBoardTest, AGrayedButtonStaysOffOnceItHasSlidIn) {
    struct Case {
        const char* name;
        int coins;
        // The balance once the change made during the slide has been applied; it alone decides
        // whether the button is usable.
        int coinsDuringSlide;
        bool usable;
    };
    const Case cases[] = {
        {"short", 10, 10, false},
        {"enough", 1000, 1000, true},
        {"paid_while_sliding", 10, 1000, true},
        {"spent_while_sliding", 1000, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        game::GameManager::SetAttemptsCounter(1);
        // The cases that end in a purchase leave a stored level behind, so it is put back to 0
        // before the scene loads.
        CarParameterManager::SetEngineUpgradeIndex(0);
        LoadMain(c.coins);
        game::CoinsManager* coins = game::CoinsManager::Instance();
        // The change is made before any more time runs, while the buttons are still sliding, so
        // the end of the slide must not bring back the state from before it. Where both amounts
        // are equal, nothing is changed.
        if (c.coinsDuringSlide > c.coins) {
            coins->AddCoins(c.coinsDuringSlide - c.coins, true, false);
        } else if (c.coinsDuringSlide < c.coins) {
            coins->SpendCoins(c.coins - c.coinsDuringSlide);
        }
        RunFor(3);
        const char* path = "Canvas/playMenu/Controls/UpgradeEngine";
        // Asked before the tap, since a purchase changes the balance and with it possibly the
        // answer.
        EXPECT_EQ(static_cast<bool>(support::UiHarness::Tappable(path)), c.usable);
        const game::RotateButton* wobble = buttons[0]->rotateButton.get();
        ASSERT_NE(wobble, nullptr);
        // The wobble invites a tap, so it runs only on a button that can be used, and a stopped
        // one must rest at rotation 0 and not halfway through a swing.
        EXPECT_EQ(wobble->enabled(), c.usable);
        if (!c.usable) {
            EXPECT_EQ(wobble->rotVal, 0) << "at rest";
            EXPECT_FALSE(ui.Tap(path));
        } else {
            EXPECT_TRUE(ui.Tap(path));
        }
        EXPECT_EQ(CarParameterManager::engineUpgradeIndex(), c.usable ? 1 : 0);
    }
}

}  // namespace

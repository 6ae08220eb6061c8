/*
 * Kills a coin purchase at its write points and checks, after a restart, that the stored coins and
 * level belong together. Each round sets up a fresh game, presses the engine button's action and
 * judges only what the settings hold afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "progression/upgrades/CarParameterManager.h"
#include "progression/upgrades/UpgradeButton.h"
#include "tests/progression/EconomyFixture.h"
#include "tests/support/FaultyDisk.h"

namespace {

using game::CarParameterManager;

class PurchaseFaultTest : public progression_test::EconomyFixture {};

// A kill at any moment of a purchase leaves the coins and the level as they were, or both
// changed: never coins spent for a level the player does not have.
TEST_F(PurchaseFaultTest, AKillAtAnyWritePointKeepsBothHalvesOrNeither) {
    constexpr int kCoins = 100000;
    constexpr int kLevel = 5;
    int price = 0;
    game::UpgradeButton* engineButton = nullptr;
    // The three callbacks are the set-up, the action under test and the check. The price and the
    // button are fetched again in each set-up, because the restart and scene load replace the
    // objects they came from.
    const int died = testing_support::AtEveryWritePoint(
        [&] {
            Restart();
            settings().DeleteAll();
            game::LVPluginsBinding::IsReady = true;
            CarParameterManager::SetEngineUpgradeIndex(kLevel);
            settings().SetString("coinsValueString", std::to_string(kCoins));
            ASSERT_TRUE(LoadScene("Main"));
            RunFrames(1);
            price = CarParameterManager::Instance()->GetUpgradePrice(kLevel);
            engineButton = CarParameterManager::Instance()->engineUpgradeButton.get();
            ASSERT_NE(engineButton, nullptr);
        },
        [&] { engineButton->ButtonAction(); },
        [&](bool died) {
            // Restarting first means the values come from storage and not from what the purchase
            // left in memory.
            Restart();
            const std::string coins = settings().GetString("coinsValueString");
            const int level = settings().GetInt("engineUpgradeIndex");
            const bool before = coins == std::to_string(kCoins) && level == kLevel;
            const bool after = coins == std::to_string(kCoins - price) && level == kLevel + 1;
            EXPECT_TRUE(before || after) << "coins " << coins << ", level " << level;
            EXPECT_TRUE(died || after) << "a purchase on a healthy disk is stored";
        });
    // Makes sure at least one round really was cut short; otherwise the check would prove nothing.
    EXPECT_GE(died, 1);
}

}  // namespace

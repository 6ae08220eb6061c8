/*
 * Plays a whole run for each combination of car, level and upgrade level, and checks that it ends
 * on the result page with the flag planted. The choices are written to the settings store first,
 * then OpenMain loads the scene that reads them and DriveOneRun plays the jump.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "gameplay/display/FlagMarker.h"
#include "gameplay/levels/SceneLoader.h"
#include "platform/engine/SettingsStore.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

// The position in this list is the car ID, so the order matters: the test expects the loaded car
// object to bear the name at that index.
constexpr const char* kCars[] = {"Hatchback", "Sedan",         "Pickup",       "Muscle",
                                 "Van",       "ElectricCoupe", "MonsterTruck", "JetCar"};
constexpr int kLevels[] = {11, 12, 13};
// The weakest and the strongest car parameters: no upgrades, and engine and tires maxed out.
constexpr int kUpgradeLevels[] = {0, 199};

class EveryCarEveryLevelTest : public run_test::RunFixture,
                               public testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(EveryCarEveryLevelTest, MakesTheJumpLandsAndStopsWithinAMinute) {
    const auto [carID, prefsID, upgrades] = GetParam();
    // These settings must be written before OpenMain, because the car and level are checked right
    // after it.
    engine::Settings().SetInt("engineUpgradeIndex", upgrades);
    engine::Settings().SetInt("tiresUpgradeIndex", upgrades);
    engine::Settings().SetInt("selectedCar", carID);
    engine::Settings().SetInt("cu" + std::to_string(carID), 1);
    engine::Settings().SetInt("currentSelectedLevelPrefsID", prefsID);
    OpenMain();
    ASSERT_EQ(Car()->gameObject().name(), kCars[carID]);
    ASSERT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level" + std::to_string(prefsID));
    DriveOneRun(60);
    EXPECT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(game::Board::resultPage));
    EXPECT_GT(Car()->currentDistanceFloat, 20);
    ASSERT_NE(game::FlagMarker::Instance(), nullptr);
    EXPECT_TRUE(game::FlagMarker::Instance()->planted);
}

// Range leaves out its end, so car IDs run from 0 to 7, matching kCars. With three levels and two
// upgrade settings that makes 8 * 3 * 2 = 48 runs.
INSTANTIATE_TEST_SUITE_P(Roster, EveryCarEveryLevelTest,
                         testing::Combine(testing::Range(0, 8), testing::ValuesIn(kLevels),
                                          testing::ValuesIn(kUpgradeLevels)),
                         [](const testing::TestParamInfo<std::tuple<int, int, int>>& info) {
                             return std::string(kCars[std::get<0>(info.param)]) + "_Level" +
                                    std::to_string(std::get<1>(info.param)) + "_Upgrades" +
                                    std::to_string(std::get<2>(info.param));
                         });

}  // namespace

/*
 * Checks how three stored upgrade levels turn into car parameters, a start time scale and prices,
 * using a manager built with made-up sets and curves in place of the scene's tuning. Levels go
 * through the static setters into the settings, and the manager works out its current set only
 * when UpdateCurrentCarParameters is called, so each test stores first, updates next and compares
 * last.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetization/binding/BonusType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/upgrades/UpgradeButton.h"
#include "tests/progression/EconomyFixture.h"

namespace {

using game::CarParameterManager;
using game::CarParameters;

// Distinct values per field, so a field fed from the wrong track or set shows up.
CarParameters Set(float base) {
    // Sets with bases 0, 100 and 300 give a torque of 3, 103 and 303, and no two fields of a set
    // are equal.
    CarParameters p;
    p.frictionSlip = base + 1;
    p.frictionValue = base + 2;
    p.torque = base + 3;
    p.accelerationBoost = base + 4;
    p.flyingBoost = base + 5;
    p.flyingBoostTime = base + 6;
    p.jumpBoost = base + 7;
    p.coinsMultiplier = base + 8;
    return p;
}

class CarParameterManagerTest : public progression_test::EconomyFixture {
protected:
    CarParameterManager& MakeManager() {
        engine::GameObject* object = engine::GameObject::Create("CarParameterManager");
        // Kept inactive until every field is filled, so whatever the component does on activation
        // sees the finished sets and curves.
        object->SetActive(false);
        auto* manager = object->AddComponent<CarParameterManager>();
        manager->minParameters = Set(0);
        manager->maxParameters = Set(100);
        manager->max200Parameters = Set(300);
        manager->timeScaleCurve = engine::AnimationCurve::Linear(0, 1, 200, 3);
        // Every key ends in exactly one half, which a float holds without error, so the rounding
        // test sees true ties.
        manager->priceCurve = engine::AnimationCurve(
            {{0, 10.5f}, {1, 11.5f}, {100, 2500.5f}, {150, 2501.5f}, {199, 49999.5f}});
        object->SetActive(true);
        return *manager;
    }
};

using Field = float CarParameters::*;

// A track, the setter that stores its level, and the fields it alone moves. The three lists
// together name all eight fields filled by Set, none of them twice.
struct TrackCase {
    const char* name;
    void (*store)(int);
    std::vector<Field> fields;
};

const TrackCase kTracks[] = {
    {"engine",
     CarParameterManager::SetEngineUpgradeIndex,
     {&CarParameters::torque, &CarParameters::jumpBoost, &CarParameters::accelerationBoost}},
    {"tires",
     CarParameterManager::SetTiresUpgradeIndex,
     {&CarParameters::frictionSlip, &CarParameters::frictionValue, &CarParameters::flyingBoost,
      &CarParameters::flyingBoostTime}},
    {"offline earnings",
     CarParameterManager::SetOfflineEarningUpgradeIndex,
     {&CarParameters::coinsMultiplier}},
};

// Levels 0 to 100 run from the min set to the max set, and higher ones from there toward the
// max200 set. Torque is 3 + 100 * 0.5 = 53 at level 50, 103 at 100, and 103 + 200 * 0.5 = 203 at
// 150. Level 199 stops at 0.99 of the second stretch, which gives 301.
TEST_F(CarParameterManagerTest, EachTrackMovesItsFieldsFromMinThroughMaxTowardMax200) {
    // (level, fraction of min -> max, fraction of max -> max200)
    struct Level {
        int level;
        float toMax;
        float toMax200;
    };
    const Level levels[] = {{0, 0, 0},   {1, 0.01f, 0},  {50, 0.5f, 0},
                            {100, 1, 0}, {150, 1, 0.5f}, {199, 1, 0.99f}};
    CarParameterManager& manager = MakeManager();
    for (const TrackCase& track : kTracks) {
        for (const Level& level : levels) {
            SCOPED_TRACE(std::string(track.name) + " level " + std::to_string(level.level));
            // The levels are stored globally, so the other two tracks are put back to 0 first;
            // their fields must then stay at the min set.
            for (const TrackCase& other : kTracks) {
                other.store(0);
            }
            track.store(level.level);
            manager.UpdateCurrentCarParameters();
            const CarParameters& lo = manager.minParameters;
            const CarParameters& mid = manager.maxParameters;
            const CarParameters& hi = manager.max200Parameters;
            for (const TrackCase& fieldsOf : kTracks) {
                for (Field field : fieldsOf.fields) {
                    // Compares addresses: both loops run over the same table, so the same row
                    // means the track under test.
                    const bool moved = &fieldsOf == &track;
                    const float expected =
                        !moved ? lo.*field
                        : level.level <= 100
                            ? lo.*field + (mid.*field - lo.*field) * level.toMax
                            : mid.*field + (hi.*field - mid.*field) * level.toMax200;
                    EXPECT_NEAR(manager.currentParameters.*field, expected, 1e-3f);
                }
            }
        }
    }
}

TEST_F(CarParameterManagerTest, TheStartTimeScaleFollowsItsCurveOverTheEngineLevel) {
    CarParameterManager& manager = MakeManager();
    CarParameterManager::SetEngineUpgradeIndex(150);
    manager.UpdateCurrentCarParameters();
    // The curve rises from 1 at level 0 to 3 at level 200, so level 150 gives 1 + 2 * 150 / 200 =
    // 2.5. The coin multiplier stays at its minimum because the engine level does not feed it.
    EXPECT_NEAR(manager.GetStartTimeScale(), 2.5f, 1e-4f);
    EXPECT_EQ(manager.GetCurrentCoinMultiplier(), manager.minParameters.coinsMultiplier);
}

TEST_F(CarParameterManagerTest, FewerStepsReachTheMaxSetEarlier) {
    CarParameterManager& manager = MakeManager();
    // With 50 steps, level 25 is already halfway: 3 + 100 * 0.5 = 53.
    manager.engineUpgradeSteps = 50;
    CarParameterManager::SetEngineUpgradeIndex(25);
    manager.UpdateCurrentCarParameters();
    EXPECT_NEAR(manager.currentParameters.torque, 53, 1e-4f);
    CarParameterManager::SetEngineUpgradeIndex(80);
    manager.UpdateCurrentCarParameters();
    EXPECT_NEAR(manager.currentParameters.torque, 103, 1e-4f) << "held at the max set";
}

TEST_F(CarParameterManagerTest, PricesRoundHalvesToEven) {
    CarParameterManager& manager = MakeManager();
    // Ties go to the even neighbour: 10.5 becomes 10, but 11.5 becomes 12. The levels asked for
    // are the curve's own keys, so no interpolation blurs the halves.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 12}, {100, 2500}, {150, 2502}, {199, 50000}};
    for (auto [level, price] : cases) {
        EXPECT_EQ(manager.GetUpgradePrice(level), price) << level;
    }
}

TEST_F(CarParameterManagerTest, StoredLevelsStayWithinTheirRange) {
    CarParameterManager& manager = MakeManager();
    // Writes past the setter straight into the settings, so it is the reading side that has to
    // limit 500 to 199.
    settings().SetInt("tiresUpgradeIndex", 500);
    EXPECT_EQ(CarParameterManager::tiresUpgradeIndex(), 199);
    CarParameterManager::SetEngineUpgradeIndex(199);
    // One step up from the top and, below, one step down from zero must both leave the stored
    // level alone.
    manager.ChangeEngineVal(true);
    EXPECT_EQ(settings().GetInt("engineUpgradeIndex"), 199);
    CarParameterManager::SetOfflineEarningUpgradeIndex(0);
    manager.ChangeOfflineEarningVal(false);
    EXPECT_EQ(settings().GetInt("offlineEarningUpgradeIndex"), 0);
}

}  // namespace

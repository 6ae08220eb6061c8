/*
 * Checks that level choices, unlocked cars and the car timer carry over from one launch to the
 * next. The tests prepare stored ints or let the game write them, relaunch at a chosen clock time
 * and open the main scene again to see what it makes of them.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/levels/SceneLoader.h"
#include "platform/engine/SettingsStore.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using game::LevelSelectController;
using game::NewCarCounterManager;

// Must equal the start time the fixture uses by default: the first launch of a test sets no time
// of its own, yet "ncts" is expected to hold this value.
constexpr int kLaunch = 1'700'000'000;
// Twelve hours are 43200 seconds, and the game must use the same wait: the car is still locked
// after 43190 seconds and unlocked after 43201.
constexpr int kUnlockInterval = 12 * 3600;

class StoredProgressTest : public run_test::RunFixture {
protected:
    void Configure(engine::EngineOptions& options) override {
        // With no time set the options stay untouched, so the first launch keeps the default
        // clock.
        if (launchAt) {
            options.startUnixTime = *launchAt;
        }
    }

    // A new process on the same data: statics start over as well.
    void Relaunch(double at) {
        // Set before the restart, which configures the new engine from it.
        launchAt = at;
        Restart();
        // The restart happens inside one test process, so statics keep their values unless they
        // are put back here. Another static that carries game state needs a line here too.
        game::GameManager::appStart = true;
        game::GameManager::inGameplay = false;
        NewCarCounterManager::videoTryAvailable.clear();
        NewCarCounterManager::lastSelectedCar = -1;
        NewCarCounterManager::lastSelectedUnlockedCar = -1;
    }

    // Looked up on each call, so no reference outlives a relaunch. Both helpers dereference the
    // instance and need an open main scene.
    static NewCarCounterManager& Roster() { return *NewCarCounterManager::Instance(); }
    static LevelSelectController& Levels() { return *LevelSelectController::Instance(); }

    std::optional<double> launchAt;
};

TEST_F(StoredProgressTest, LevelsUnlockByTheirStoredFlags) {
    // The flag key is "lu" plus the level's prefs ID, and IDs start at 11 for index 0, so "lu13"
    // opens index 2 and leaves index 1 locked.
    engine::Settings().SetInt("lu13", 1);
    OpenMain();
    EXPECT_TRUE(Levels().IsLevelUnlocked(0)) << "the first level needs no flag";
    EXPECT_FALSE(Levels().IsLevelUnlocked(1));
    EXPECT_TRUE(Levels().IsLevelUnlocked(2));

    Levels().ButtonLevel(1);
    RunFor(1);
    EXPECT_EQ(Levels().CurrentSelectedLevelPrefsID(), 11) << "a locked level cannot be chosen";
    EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level11");

    Levels().UnlockLevel(1);
    EXPECT_EQ(engine::Settings().GetInt("lu12", 0), 1);
    Levels().ButtonLevel(1);
    RunFor(1);
    EXPECT_EQ(Levels().CurrentSelectedLevelPrefsID(), 12);
    EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level12");

    Relaunch(kLaunch + 60);
    OpenMain();
    EXPECT_TRUE(Levels().IsLevelUnlocked(1));
    EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level12") << "the choice is stored";
}

// The clock a relaunch starts at, or a start time stored long ago, both count as the time the
// game was closed.
TEST_F(StoredProgressTest, ACarWhoseTimerRanOutWhileClosedIsUnlockedAtStart) {
    OpenMain();
    EXPECT_EQ(engine::Settings().GetInt("ncts", 0), kLaunch);
    EXPECT_FALSE(Roster().IsCarUnlocked(1));

    Relaunch(kLaunch + kUnlockInterval - 10);
    OpenMain();
    EXPECT_FALSE(Roster().IsCarUnlocked(1)) << "ten seconds short";

    Relaunch(kLaunch + kUnlockInterval + 1);
    OpenMain();
    EXPECT_TRUE(Roster().IsCarUnlocked(1));
    EXPECT_FALSE(Roster().IsCarUnlocked(2));
    EXPECT_EQ(Roster().SelectedCarID(), 1) << "an ordinary driver moves into the new car";
    EXPECT_EQ(Car()->gameObject().name(), "Sedan");
    EXPECT_EQ(engine::Settings().GetInt("waitingForUnlockCar", 0), 2);
    // The next wait counts from the launch that noticed the unlock, not from the moment the first
    // wait ran out.
    EXPECT_EQ(engine::Settings().GetInt("ncts", 0), kLaunch + kUnlockInterval + 1)
        << "the next car's wait starts now";

    // With the start put back, the wait is 43202 seconds old at the next launch, though that comes
    // just one second after the last one.
    engine::Settings().SetInt("ncts", kLaunch);
    Relaunch(kLaunch + kUnlockInterval + 2);
    OpenMain();
    EXPECT_TRUE(Roster().IsCarUnlocked(2)) << "a stored start in the past";
}

TEST_F(StoredProgressTest, ATimerRunningOutWhileTheDeviceSleepsUnlocksOnThePlayMenu) {
    OpenMain();
    // The clock jumps by exactly the interval while the scene stays open, so the menu has to
    // notice by itself in the next 1.5 seconds.
    AdvanceClock(kUnlockInterval);
    RunFor(1.5);
    EXPECT_TRUE(Roster().IsCarUnlocked(1));
    EXPECT_EQ(Roster().WaitingForUnlockCarID(), 2);
}

TEST_F(StoredProgressTest, GarbageStoredIndicesFallBackToTheFirstEntry) {
    const struct {
        int levelPrefsID;
        int carID;
        int waiting;
    } cases[] = {{99, 42, 99}, {-1, -3, -5}, {0, 8, 0}, {12000, 1, 1000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelPrefsID << " car " << c.carID
                                        << " waiting " << c.waiting);
        engine::Settings().SetInt("currentSelectedLevelPrefsID", c.levelPrefsID);
        engine::Settings().SetInt("selectedCar", c.carID);
        engine::Settings().SetInt("waitingForUnlockCar", c.waiting);
        OpenMain();
        EXPECT_EQ(Levels().CurrentSelectedLevelIndex(), 0);
        EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level11");
        EXPECT_EQ(Roster().SelectedCarID(), 0);
        EXPECT_EQ(Car()->gameObject().name(), "Hatchback");
        EXPECT_EQ(Roster().WaitingForUnlockCarID(), 1) << "the first car still locked";
        EXPECT_TRUE(Roster().AnyCarIsWaitingForUnlock());
        // Relaunching at the first launch time keeps the timer from running out, and the next case
        // stores its values before the scene opens.
        Relaunch(kLaunch);
    }
}

}  // namespace

/*
 * Checks the play menu's car timer by moving the virtual clock and reading the text, the icon and
 * the unlock state. Elapsed time adds up across OpenMain, RunFor and AdvanceClock, so the expected
 * texts depend on the order and length of the steps before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Image.h"
#include "progression/cars/NewCarCounterManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

constexpr const char* kTimer = "Canvas/playMenu/Body/CarTimer";
constexpr const char* kTime = "Canvas/playMenu/Body/CarTimer/Time";

// The play menu's countdown to the next car, on the virtual clock.
class CarCountdownTest : public run_test::RunFixture {
protected:
    std::string Icon() {
        return support::UiHarness::Find("Canvas/playMenu/Body/CarTimer/Icon")
            ->GetComponent<ui::Image>()
            ->sprite;
    }
};

TEST_F(CarCountdownTest, CountsTwelveHoursDownEachRealSecondAndUnlocksOnThePlayMenu) {
    OpenMain();
    const double shownAt = 3;  // OpenMain ran three seconds
    EXPECT_TRUE(ui.IsActive(kTimer));
    EXPECT_EQ(ui.TextAt(kTime), "11:59:57");
    EXPECT_EQ(Icon(), "Cars/Sedan") << "the next car in roster order";
    RunFor(1);
    EXPECT_EQ(ui.TextAt(kTime), "11:59:56");
    RunFor(60);
    EXPECT_EQ(ui.TextAt(kTime), "11:58:56");

    // A few seconds before the end, the hours go from the text.
    AdvanceClock(43200 - shownAt - 61 - 5);
    // By now 3 + 61 + 43131 = 43195 of the 43200 seconds have passed. This second leaves about
    // four, so car 1 must still be locked.
    RunFor(1);
    EXPECT_EQ(ui.TextAt(kTime).substr(0, 4), "00:0");
    EXPECT_FALSE(game::NewCarCounterManager::Instance()->IsCarUnlocked(1));
    // Six more seconds carry the clock about two past the end, enough to unlock car 1 and start
    // the next countdown.
    RunFor(6);
    EXPECT_TRUE(game::NewCarCounterManager::Instance()->IsCarUnlocked(1));
    EXPECT_EQ(engine::Settings().GetInt("waitingForUnlockCar", -1), 2);
    EXPECT_EQ(Icon(), "Cars/Pickup");
    // Compares a prefix only, since the new countdown has already lost a second or two by this
    // point.
    EXPECT_EQ(ui.TextAt(kTime).substr(0, 4), "11:5") << "a full interval for the next car";
}

TEST_F(CarCountdownTest, HoldsItsTextDuringARun) {
    OpenMain();
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    // Taken after the tap on Start, so the comparison covers only time spent in the run. A timer
    // still updating would be five seconds lower afterwards.
    const std::string shown = ui.TextAt(kTime);
    RunFor(5);
    EXPECT_EQ(ui.TextAt(kTime), shown);
}

TEST_F(CarCountdownTest, IsHiddenOnceEveryTimedCarIsUnlocked) {
    // Stored before the menu opens, so the timer finds no car left to wait for when it is first
    // shown.
    engine::Settings().SetInt("waitingForUnlockCar", 6);
    OpenMain();
    EXPECT_FALSE(ui.IsActive(kTimer));
}

}  // namespace

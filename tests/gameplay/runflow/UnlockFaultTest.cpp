#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/SettingsStore.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/FaultyDisk.h"

namespace {

using game::NewCarCounterManager;

constexpr double kLaunch = 1'700'000'000;
constexpr int kUnlockInterval = 12 * 3600;

class UnlockFaultTest : public run_test::RunFixture {
protected:
    void Configure(engine::EngineOptions& options) override { options.startUnixTime = launchAt; }

    // A new process on the same data: statics start over as well.
    void Relaunch(double at) {
        launchAt = at;
        Restart();
        game::GameManager::appStart = true;
        game::GameManager::inGameplay = false;
        NewCarCounterManager::videoTryAvailable.clear();
        NewCarCounterManager::lastSelectedCar = -1;
        NewCarCounterManager::lastSelectedUnlockedCar = -1;
    }

    double launchAt = kLaunch;
};

struct UnlockCase {
    const char* name;
    // Where the act starts: a relaunch this long after the first, or on the play menu.
    std::optional<double> relaunchAfter;
};

void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << c.name;
}

class UnlockKillTest : public UnlockFaultTest, public ::testing::WithParamInterface<UnlockCase> {};

// The unlocked car, the next car to wait for and the start of its wait change as one: a kill
// never unlocks a car without restarting the clock, nor restarts the clock without the car.
TEST_P(UnlockKillTest, AKillAtAnyWritePointKeepsTheCarAndItsTimerTogether) {
    const auto relaunchAfter = GetParam().relaunchAfter;
    const int died = testing_support::AtEveryWritePoint(
        [&] {
            Relaunch(kLaunch);
            engine::Settings().DeleteAll();
            OpenMain();
            ASSERT_EQ(engine::Settings().GetInt("ncts"), static_cast<int>(kLaunch));
            if (relaunchAfter) {
                Relaunch(kLaunch + *relaunchAfter);
            }
        },
        [&] {
            if (relaunchAfter) {
                OpenMain();
            } else {
                AdvanceClock(kUnlockInterval);
                RunFor(1.5);
            }
        },
        [&](bool died) {
            Relaunch(kLaunch + 2 * kUnlockInterval);
            engine::SettingsStore& stored = engine::Settings();
            const bool unlocked = stored.GetInt("cu1") == 1;
            const int waiting = stored.GetInt("waitingForUnlockCar", 1);
            const int start = stored.GetInt("ncts");
            if (unlocked) {
                EXPECT_EQ(waiting, 2);
                EXPECT_GT(start, static_cast<int>(kLaunch)) << "the next wait started";
            } else {
                EXPECT_EQ(waiting, 1);
                EXPECT_EQ(start, static_cast<int>(kLaunch)) << "the first wait goes on";
            }
            EXPECT_TRUE(died || unlocked);
        });
    EXPECT_GE(died, 1);
}

INSTANTIATE_TEST_SUITE_P(Unlocks, UnlockKillTest,
                         ::testing::Values(UnlockCase{"AtTheNextStart", kUnlockInterval + 1.0},
                                           UnlockCase{"OnThePlayMenu", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

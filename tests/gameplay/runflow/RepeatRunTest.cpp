#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

// A run of the same car on the same level ends where it ended the first time, whatever ran
// before it in the process.
class RepeatRunTest : public run_test::RunFixture {
protected:
    // A whole run on `level` from the main menu; where the car stopped and the distance shown.
    std::string OneRun(int level) {
        engine::Random::InitState(7);
        engine::Settings().SetInt("currentSelectedLevelPrefsID", level);
        OpenMain();
        DriveOneRun();
        const engine::Vector3 at = Car()->transform().position();
        char line[200];
        std::snprintf(line, sizeof line, "%.5f %.5f %.5f %.3f", at.x, at.y, at.z,
                      Car()->currentDistanceFloat);
        return line;
    }

    // A new launch in the same engine: no saved progress, the game's statics as at start.
    static void Relaunch() {
        engine::Settings().DeleteAll();
        ResetLaunch();
    }
};

TEST_F(RepeatRunTest, ARunInAFreshEngineEndsAsTheFirst) {
    const std::string first = OneRun(11);
    for (int i = 0; i < 2; ++i) {
        TearDown();
        SetUp();
        EXPECT_EQ(OneRun(11), first);
    }
}

TEST_F(RepeatRunTest, ARunAfterOtherLevelsInTheSameEngineEndsAsTheFirst) {
    const std::string first = OneRun(11);
    for (int level : {12, 13}) {
        SCOPED_TRACE(level);
        Relaunch();
        OneRun(level);
        Relaunch();
        EXPECT_EQ(OneRun(11), first);
    }
}

}  // namespace

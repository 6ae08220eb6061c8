/*
 * Drives an activity service through nested enters and exits and through an exit with no enter,
 * checking the entered state and the results passed to the callbacks. The fixture brings the
 * engine up before the service and takes them down in the reverse order. Each callback receives a
 * bool, which the tests record to see both that it ran and what it reported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/activity/ActivityService.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

class ActivityServiceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        activity.Initialize();
    }
    void TearDown() override {
        activity.Deinitialize();
        // The throw setting is static and outlives this fixture, so it is put back for the tests
        // that follow.
        Exceptions::SetThrowExceptions(true);
        EngineFixture::TearDown();
    }

    ActivityService activity;
};

TEST_F(ActivityServiceTest, NestedEntersCompleteAtOnceAndOnlyTheLastExitLeaves) {
    ASSERT_NE(activity.Config(), nullptr);
    EXPECT_EQ(activity.Config()->activityStateKey, "activity");

    std::vector<std::string> calls;
    auto note = [&](const char* name) {
        return [&calls, name](bool ok) { calls.push_back(std::string(name) + (ok ? "+" : "-")); };
    };
    activity.Enter(note("enter1"));
    activity.Enter(note("enter2"), true);
    EXPECT_TRUE(activity.IsEntered());
    // The depth goes from 2 to 1 here, so this exit's callback stays pending; both exit results
    // arrive, in call order, once the next exit brings the depth to 0.
    activity.Exit(note("exit1"));
    EXPECT_TRUE(activity.IsEntered()) << "depth 1 remains";
    EXPECT_EQ(calls, (std::vector<std::string>{"enter1+", "enter2+"}));
    activity.Exit(note("exit2"), true);
    EXPECT_FALSE(activity.IsEntered());
    EXPECT_TRUE(activity.LastExitWithTransition());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter1+", "enter2+", "exit1+", "exit2+"}));
}

TEST_F(ActivityServiceTest, AnExitWithoutEnterIsAnErrorThatReportsFalse) {
    for (bool throwing : {false, true}) {
        support::ConsoleCapture console;
        Exceptions::SetThrowExceptions(throwing);
        std::optional<bool> result;
        auto exit = [&] { activity.Exit([&](bool ok) { result = ok; }); };
        if (throwing) {
            EXPECT_THROW(exit(), InvalidOperationException);
        } else {
            exit();
            bool reported = false;
            for (const std::string& line : console.texts()) {
                reported =
                    reported || line.find("Trying to exit Activity when it was not entered") !=
                                    std::string::npos;
            }
            EXPECT_TRUE(reported);
        }
        // An empty optional does not equal false, so this also proves that the callback ran, in
        // the throwing round before the exception left Exit.
        EXPECT_EQ(result, false) << "throwing " << throwing;
        EXPECT_FALSE(activity.IsEntered());
    }
}

}  // namespace
}  // namespace framework

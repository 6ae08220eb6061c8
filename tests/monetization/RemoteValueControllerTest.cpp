/*
 * Checks how remote values are read: typed parsing, defaults, list splitting and the region that
 * is derived from the device. Values reach the controller in two steps, loading them into the
 * scripted service and then marking the service as ready, and a read gives its default until both
 * are done. The ready flags are static, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetization/kit/ScriptedAdKit.h"
#include "monetization/remote/RegionUtils.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/device/Device.h"
#include "tests/monetization/MonetizationProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::RemoteValueController;

// Resets on both sides, so a test neither inherits a ready flag nor hands one on. The reset runs
// inside the engine's lifetime: after the base SetUp and before the base TearDown.
class RemoteValueControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        monetization_test::ResetMonetizationProcess();
    }
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        EngineFixture::TearDown();
    }
};

TEST_F(RemoteValueControllerTest, EveryReadGivesItsDefaultUntilTheValuesAreHookedUp) {
    // Loaded but not yet hooked up: the service already holds 7 for i, and the read below must
    // still return the passed 3.
    game::ScriptedRemoteConfig::Script().SetLoaded({{"i", "7"}, {"b", "true"}, {"t", "x"}});
    EXPECT_EQ(RemoteValueController::GetParameter("i", 3), 3);
    EXPECT_TRUE(RemoteValueController::GetParameter("b", true));
    EXPECT_FALSE(RemoteValueController::GetParameter("b", false));
    EXPECT_EQ(RemoteValueController::GetParameter("t", "d"), "d");
    // Flipping this flag is enough. The same reads now return the loaded values, without another
    // load.
    RemoteValueController::RemoteConfigServiceIsReady = true;
    EXPECT_EQ(RemoteValueController::GetParameter("i", 3), 7);
    EXPECT_EQ(RemoteValueController::GetParameter("t", "d"), "x");
}

// A value that does not parse as a whole gives the default, never a partial result: 7.5 is no int
// and yields -1, not 7, and 7.5x is no float. Outer spaces and a leading plus are accepted. A
// comma is a group separator wherever it stands, so 1,5 reads as 15 and not as one and a half.
TEST_F(RemoteValueControllerTest, TypedReadsParseInTheInvariantCultureOrGiveTheDefault) {
    monetization_test::SetRemoteValues({{"int", "7.5"},
                                        {"intSigned", " +12 "},
                                        {"intNeg", "-4"},
                                        {"float", "7.5"},
                                        {"exp", "1e3"},
                                        {"comma", "1,5"},
                                        {"group", "1,000.25"},
                                        {"floatBad", "7.5x"},
                                        {"upper", "TRUE"},
                                        {"lower", " false "},
                                        {"one", "1"},
                                        {"text", "and"}});
    struct IntCase {
        const char* key;
        int expected;
    };
    for (const IntCase& c : {IntCase{"int", -1}, IntCase{"intSigned", 12}, IntCase{"intNeg", -4},
                             IntCase{"missing", -1}}) {
        EXPECT_EQ(RemoteValueController::GetParameter(c.key, -1), c.expected) << c.key;
    }
    struct FloatCase {
        const char* key;
        float expected;
    };
    for (const FloatCase& c : {FloatCase{"float", 7.5f}, FloatCase{"exp", 1000.0f},
                               FloatCase{"comma", 15.0f}, FloatCase{"group", 1000.25f},
                               FloatCase{"floatBad", -1.0f}, FloatCase{"missing", -1.0f}}) {
        EXPECT_FLOAT_EQ(RemoteValueController::GetParameter(c.key, -1.0f), c.expected) << c.key;
    }
    EXPECT_TRUE(RemoteValueController::GetParameter("upper", false));
    EXPECT_FALSE(RemoteValueController::GetParameter("lower", true));
    // Read with both defaults, because a single read could not tell a parsed value from the
    // default.
    EXPECT_TRUE(RemoteValueController::GetParameter("one", true)) << "\"1\" is not a bool";
    EXPECT_FALSE(RemoteValueController::GetParameter("one", false));
    // The third argument asks for upper case, and it applies to the default as well as to the
    // loaded text.
    EXPECT_EQ(RemoteValueController::GetParameter("text", "or", true), "AND");
    EXPECT_EQ(RemoteValueController::GetParameter("missing", "or", true), "OR");
    EXPECT_EQ(RemoteValueController::GetParameter("missing"), "");
}

// Separators at the ends are trimmed before splitting: ;1;;3; becomes 1;;3 and gives three parts,
// the middle one empty. A value of nothing but separators gives an empty list, and not the default
// x, because the key does exist.
TEST_F(RemoteValueControllerTest, SplitParametersDropOuterSeparatorsAndKeepInnerEmptyParts) {
    monetization_test::SetRemoteValues({{"list", ";1;;3;"}, {"empty", ";;;"}});
    EXPECT_EQ(RemoteValueController::GetSplitParameters(';', "list", ""),
              (std::vector<std::string>{"1", "", "3"}));
    EXPECT_TRUE(RemoteValueController::GetSplitParameters(';', "empty", "x").empty());
    EXPECT_EQ(RemoteValueController::GetSplitParameters(';', "missing", "a;b"),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(RemoteValueControllerTest, TheRegionCountsOnceTheBindingIsReadyAndStaysRead) {
    // A language that is not Chinese, so that only the kit's region can turn the answer to true.
    device::StandIn<device::LinuxLocale>().SetLocale("en_US");
    game::ScriptedAdKit& kit = game::ScriptedAdKit::Script();
    kit.plan.deviceRegion = "cn";
    EXPECT_FALSE(game::RegionUtils::IsChineseRegion()) << "not before the binding is ready";
    game::LVPluginsBinding::IsReady = true;
    EXPECT_TRUE(game::RegionUtils::IsChineseRegion());
    // The kit reported lower case cn; the region is kept in upper case.
    EXPECT_EQ(game::RegionUtils::UsedRegion(), "CN");
    kit.plan.deviceRegion = "US";
    EXPECT_EQ(game::RegionUtils::UsedRegion(), "CN") << "read once";
}

// The binding is not ready here, so no region takes part. Unlike the region, the language is read
// again on each call: switching to German changes the answer at once.
TEST_F(RemoteValueControllerTest, AChineseSystemLanguageCountsWithoutARegion) {
    device::StandIn<device::LinuxLocale>().SetLocale("zh_CN.UTF-8");
    EXPECT_TRUE(game::RegionUtils::IsChineseRegion());
    device::StandIn<device::LinuxLocale>().SetLocale("de_DE.UTF-8");
    EXPECT_FALSE(game::RegionUtils::IsChineseRegion());
}

}  // namespace

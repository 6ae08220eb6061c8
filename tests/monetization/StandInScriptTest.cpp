/*
 * Checks the loader that fills the scripted ad kit and the scripted remote values from one JSON
 * file, with the script shipped in the game's data and with a broken one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "monetization/kit/ScriptedAdKit.h"
#include "monetization/kit/StandInScript.h"
#include "monetization/remote/ScriptedRemoteConfig.h"
#include "platform/engine/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

class StandInScriptTest : public testing_support::EngineFixture {};

TEST_F(StandInScriptTest, TheShippedScriptStartsTheKitFillsAndRewardsEveryVideo) {
    std::string error;
    ASSERT_TRUE(game::LoadStandInScript(
        std::filesystem::path(engine::Application::dataPath()) / "sdk" / "standins.json", error))
        << error;
    const game::ScriptedAdKit::Plan& kit = game::ScriptedAdKit::Script().plan;
    EXPECT_FALSE(kit.appId.empty());
    EXPECT_TRUE(kit.initializeAfter && kit.rewardedFillAfter);
    // Stops the test here when the member is absent, since the next line dereferences it.
    ASSERT_TRUE(kit.everyShow);
    EXPECT_EQ(kit.everyShow->result, game::ScriptedAdKit::Result::reward);
    const game::ScriptedRemoteConfig::Plan& remote = game::ScriptedRemoteConfig::Script().plan;
    EXPECT_TRUE(remote.installed && remote.everyFetch && remote.everyFetch->succeeds);
    // The shipped script has to follow the game's version: a lower store version would put the
    // binding in review mode.
    EXPECT_EQ(remote.values.at("_GAME_VERSION_ON_STORE"), engine::Application::version());
}

TEST_F(StandInScriptTest, ABadMemberNamesTheFileAndThePartAndScriptsNothing) {
    const std::filesystem::path file = dataDir() / "bad.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(file) << R"({"remoteConfig": {"values": {"a": "1"}},
                               "adKit": {"appId": "x", "everyShow": {"result": "maybe"}}})";
    std::string error;
    EXPECT_FALSE(game::LoadStandInScript(file, error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("adKit"), std::string::npos) << error;
    EXPECT_NE(error.find("maybe"), std::string::npos) << error;
    EXPECT_TRUE(game::ScriptedAdKit::Script().plan.appId.empty());
    EXPECT_TRUE(game::ScriptedRemoteConfig::Script().plan.values.empty());
}

}  // namespace

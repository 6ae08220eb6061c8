/*
 * Plays whole sessions with the built executable, headless, and checks the exit code, the printed
 * run lines and the settings left behind. Calls that pass the same data folder continue from the
 * progress the earlier process stored, while a new folder means a first launch. StoredCoins and
 * StoredInt open the folder with an engine of their own while no game process is running, so they
 * see just what was written to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "tests/app/AirtimeProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using app_test::Outcome;
using app_test::RunAirtime;
using app_test::RunLines;

// The balance kept in the data folder, read the way the game reads it on a relaunch.
long long StoredCoins(const std::filesystem::path& data) {
    engine::EngineOptions options;
    options.dataDir = data;
    // The engine is destroyed on return, before a test starts the next process on the same folder.
    engine::Engine engine(options);
    // The balance is kept as text, and a folder without one reads as 0, which is how a first
    // launch gets its starting value.
    const std::string text = engine::Settings().GetString("coinsValueString", "0");
    return std::stoll(text);
}

// A stored integer of the data folder, as a relaunch reads it.
int StoredInt(const std::filesystem::path& data, const std::string& key) {
    engine::EngineOptions options;
    options.dataDir = data;
    engine::Engine engine(options);
    // A key that was never stored also reads as 0, so a test that expects 0 accepts both cases.
    return engine::Settings().GetInt(key, 0);
}

// Gives each test a temporary root of its own, deleted with everything in it afterwards.
class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing_support::MakeTempFolder("airtime-autoplay"); }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The same name gives the same path again and leaves its contents alone, since creating an
    // existing folder does nothing.
    std::filesystem::path Folder(const char* name) {
        std::filesystem::create_directories(root / name);
        return root / name;
    }

    std::filesystem::path root;
};

TEST_F(AutoplayTest, ARunsPrintedCoinsAreWhatTheStoredBalanceGained) {
    // A first launch has no coins to spend on the play menu, so the run's grant is the only
    // change to the balance.
    const std::filesystem::path data = Folder("phone");
    const long long before = StoredCoins(data);
    const Outcome outcome =
        RunAirtime(data, "--headless --autoplay --runs 1 --start-time 1700000000");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    const std::vector<std::string> lines = RunLines(outcome.out);
    // The checks below index lines[0], so a wrong count has to stop the test here.
    ASSERT_EQ(lines.size(), 1u) << outcome.out;
    std::smatch match;
    // Group 1 is the signed gain and group 2 the new total: a line with "coins +35 (total 35)"
    // gives +35, which stoll reads as 35, and 35. The video and repeat endings are optional, and
    // the anchors make anything else on the line a mismatch.
    const std::regex pattern(
        R"(^run 1  level \d+  car \S+  time [\d.]+ s  jump [\d.]+ m/s  distance -?\d+ m  )"
        R"(flips \d+  rolls \d+  hits \d+  coins ([+-]\d+) \(total (\d+)\))"
        R"((  after a video( x\d+)?)?(  repeat x\d+)?$)");
    ASSERT_TRUE(std::regex_match(lines[0], match, pattern)) << lines[0];
    const long long gained = std::stoll(match[1].str());
    // Without this, a run that granted nothing would pass the difference check with 0 on both
    // sides.
    EXPECT_GT(gained, 0) << lines[0];
    const long long after = StoredCoins(data);
    EXPECT_EQ(after - before, gained);
    // The printed total is compared as well as the gain, so the line and the stored balance have
    // to agree on both.
    EXPECT_EQ(after, std::stoll(match[2].str()));
    EXPECT_NE(outcome.out.find("x real time"), std::string::npos) << outcome.out;
    // The first launch asked for consent, and the headless script answered for the player.
    for (const char* type : {"PrivacyPolicy", "Analytics", "Profiling", "Over16YearsOld"}) {
        EXPECT_EQ(StoredInt(data, std::string("consent_status_") + type), 1) << type;
    }
}

TEST_F(AutoplayTest, SomeRunsWatchTheResultVideoAndTakeItsMultipliedCoins) {
    // Eight runs are meant to give at least one with a video and one without; the counts at the
    // end insist on it.
    const Outcome outcome = RunAirtime(Folder("phone"), "--headless --autoplay --runs 8 --seed 3");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    int watched = 0;
    int plain = 0;
    // Only a plus sign matches, so a run line with a loss fails the search: "coins +120 (total
    // 480)" captures 120.
    const std::regex coins(R"(coins \+(\d+) )");
    const std::regex multiplied(R"(after a video x(\d+))");
    for (const std::string& line : RunLines(outcome.out)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, coins)) << line;
        // Taken out now because the second search below overwrites match.
        const long long gained = std::stoll(match[1].str());
        if (line.find("after a video") == std::string::npos) {
            ++plain;
            continue;
        }
        ++watched;
        // The stand-in's videos pay out: the coins get offered, times the value the result
        // page's needle stood on.
        ASSERT_TRUE(std::regex_search(line, match, multiplied)) << line;
        // An ending of "after a video x3" gives 3; the bounds accept 2 to 6, both included.
        const int multiplier = std::stoi(match[1].str());
        EXPECT_GE(multiplier, 2) << line;
        EXPECT_LE(multiplier, 6) << line;
        EXPECT_GT(gained, 0) << line;
    }
    // Without these two checks the loop would also pass if one of its branches had never been
    // taken.
    EXPECT_GT(watched, 0) << outcome.out;
    EXPECT_GT(plain, 0) << outcome.out;
}

TEST_F(AutoplayTest, APlayerComingBackHoursLaterCollectsTheOfflineEarnings) {
    const std::filesystem::path data = Folder("phone");
    const Outcome first =
        RunAirtime(data, "--headless --autoplay --runs 1 --start-time 1700000000");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(first.out.find("offline earnings"), std::string::npos) << "a first launch has none";
    // Ten hours after the first session: the capped 200 of a fresh install's coin multiplier of
    // 0.1 and its bonus of 20, offered once, at a play menu shown after the remote values and a
    // video are ready.
    const Outcome back = RunAirtime(data, "--headless --autoplay --runs 2 --start-time 1700036000");
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;
    const std::vector<std::string> lines = RunLines(back.out);
    ASSERT_EQ(lines.size(), 2u) << back.out;
    // The 220 is the 200 plus the bonus of 20. Counting over both lines leaves open which play
    // menu makes the offer, but still fails if it comes twice or not at all.
    const auto collected = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("  after offline earnings +220") != std::string::npos;
    });
    EXPECT_EQ(collected, 1) << back.out;
    // The third session uses the same folder and starts 600 seconds after the second, so its
    // earnings would be counted from a collection that has just taken place.
    const Outcome again =
        RunAirtime(data, "--headless --autoplay --runs 2 --start-time 1700036600");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(again.out.find("offline earnings"), std::string::npos)
        << "ten minutes later there is nothing to collect";
}

TEST_F(AutoplayTest, APromptDueAfterEveryRunIsPutOffAndTheRunsGoOn) {
    // The stand-ins' remote values, with the prompt due from the first run on, every run.
    std::ifstream in(std::filesystem::path(AIRTIME_SOURCE_ASSETS) / "sdk" / "standins.json");
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string values = "\"values\": {";
    const auto at = script.find(values);
    ASSERT_NE(at, std::string::npos) << "the stand-ins have no remote values";
    // The new entries go in straight after the opening brace, ahead of those already there. That
    // is why they end in a comma, which is valid JSON only while at least one entry follows.
    script.insert(at + values.size(),
                  R"("_GAME_RATE_ME_ENABLED": "true", "_GAME_RATE_ME_FIRST_ATTEMPT": "1", )"
                  R"("_GAME_RATE_ME_ATTEMPT_INTERVAL": "1", )");
    const std::filesystem::path standins = root / "standins.json";
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the process reads it.
    std::ofstream(standins) << script;

    const std::filesystem::path data = Folder("phone");
    const Outcome outcome =
        RunAirtime(data, "--headless --autoplay --runs 3 --start-time 1700000000 --standins " +
                             standins.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    const std::vector<std::string> lines = RunLines(outcome.out);
    ASSERT_EQ(lines.size(), 3u) << outcome.out;
    EXPECT_EQ(lines[0].find("rate-me"), std::string::npos) << "nothing asks before a run";
    // Three runs have two gaps between them, so the second and third lines have to carry the mark.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("  after the rate-me prompt"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(StoredInt(data, "rated"), 0) << "later does not end the prompt";
}

TEST_F(AutoplayTest, TheSameSeedAndStartOnTheSameProgressPlayTheSameRuns) {
    const std::filesystem::path seedData = Folder("seed");
    // This run gives both copies some progress to start from. It needs no seed of its own, since
    // whatever it leaves behind is the same in both.
    ASSERT_EQ(RunAirtime(seedData, "--headless --autoplay --runs 1").exitCode, 0);
    const std::filesystem::path a = root / "a";
    const std::filesystem::path b = root / "b";
    // Two copies are needed because a run changes its folder: a second run on the same one would
    // start from different progress.
    std::filesystem::copy(seedData, a, std::filesystem::copy_options::recursive);
    std::filesystem::copy(seedData, b, std::filesystem::copy_options::recursive);
    const std::string flags = "--headless --autoplay --runs 2 --seed 7 --start-time 1750000000";
    const Outcome first = RunAirtime(a, flags);
    const Outcome second = RunAirtime(b, flags);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Two empty lists would compare equal, so the count is checked first.
    EXPECT_EQ(RunLines(first.out).size(), 2u) << first.out;
    EXPECT_EQ(RunLines(first.out), RunLines(second.out));
}

TEST_F(AutoplayTest, RunsFinishInGermanAndInArabic) {
    for (const char* language : {"German", "Arabic"}) {
        // Each language has its own folder, so the second does not start from settings stored by
        // the first.
        const Outcome outcome = RunAirtime(Folder(language), std::string("--headless --autoplay "
                                                                         "--runs 2 --lang ") +
                                                                 language);
        ASSERT_EQ(outcome.exitCode, 0) << language << outcome.err;
        EXPECT_EQ(RunLines(outcome.out).size(), 2u) << language << outcome.out;
        EXPECT_EQ(outcome.err.find("There's no language"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("not found in localization data"), std::string::npos)
            << outcome.err;
    }
}

TEST_F(AutoplayTest, DamagedStoredDataNeverStopsTheGame) {
    const std::filesystem::path data = Folder("damaged");
    // Written before the first launch, so the game finds a settings file that is no database where
    // it would otherwise find none.
    std::ofstream(data / "settings.db") << "this is not a database, just bytes left by a crash";
    const Outcome outcome = RunAirtime(data, "--headless --autoplay --runs 1");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(RunLines(outcome.out).size(), 1u) << outcome.out << outcome.err;
    // The game has to carry on, but not silently: the error stream must mention the settings.
    EXPECT_NE(outcome.err.find("settings"), std::string::npos) << outcome.err;
}

TEST_F(AutoplayTest, AFolderThatCannotHoldProgressIsRefusedClearly) {
    // A regular file cannot contain a folder, so creating "plain-file/data" fails whatever rights
    // the user has. Removing write permission instead would not stop a test run as root.
    const std::filesystem::path file = root / "plain-file";
    std::ofstream(file) << "x";
    const Outcome outcome = RunAirtime(file / "data", "--headless --autoplay --runs 1");
    // Asking for exactly 2 keeps other failures from passing as a refusal, such as the -1 that
    // RunAirtime reports when there was no normal exit.
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("cannot use the folder"), std::string::npos) << outcome.err;
    EXPECT_TRUE(RunLines(outcome.out).empty());
}

}  // namespace

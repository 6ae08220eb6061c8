#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/app/AirtimeProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using app_test::Outcome;
using app_test::RunAirtime;
using app_test::RunLines;

constexpr int kSeeds = 10;
constexpr int kRuns = 20;
// A relaunch on the same progress, as the player comes back to the game.
constexpr int kRunsAfterRelaunch = 5;
constexpr int kOrdinaryLevels[] = {11, 12, 13};

struct Session {
    Outcome first;
    Outcome relaunch;
};

// Long play as new players would: each seed a fresh install playing twenty runs, then the game
// started again on the same folder. Each session is its own process, so they run side by side.
class SoakTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing_support::MakeTempFolder("airtime-soak"); }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(SoakTest, TenPlayersOfTwentyRunsAndARelaunchEachPlayThroughTheLevelsWithTricksAndHits) {
    std::vector<std::future<Session>> sessions;
    for (int seed = 0; seed < kSeeds; ++seed) {
        const std::filesystem::path data = root / ("player" + std::to_string(seed));
        sessions.push_back(std::async(std::launch::async, [data, seed] {
            Session session;
            session.first =
                RunAirtime(data, "--headless --autoplay --runs " + std::to_string(kRuns) +
                                     " --seed " + std::to_string(100 + seed));
            session.relaunch = RunAirtime(data, "--headless --autoplay --runs " +
                                                    std::to_string(kRunsAfterRelaunch) +
                                                    " --seed " + std::to_string(200 + seed));
            return session;
        }));
    }
    const std::regex run(R"(^run \d+  level (\d+)  .*  flips (\d+)  rolls (\d+)  hits (\d+)  )");
    std::set<int> levels;
    int runs = 0;
    int withTricks = 0;
    int withHits = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        const Session session = sessions[seed].get();
        for (const auto& [outcome, expected] :
             {std::pair{&session.first, kRuns}, std::pair{&session.relaunch, kRunsAfterRelaunch}}) {
            ASSERT_EQ(outcome->exitCode, 0) << "seed " << 100 + seed << "\n"
                                            << outcome->out << outcome->err;
            const std::vector<std::string> lines = RunLines(outcome->out);
            ASSERT_EQ(static_cast<int>(lines.size()), expected) << outcome->out;
            for (const std::string& line : lines) {
                std::smatch match;
                ASSERT_TRUE(std::regex_search(line, match, run)) << line;
                levels.insert(std::stoi(match[1].str()));
                withTricks += std::stoi(match[2].str()) + std::stoi(match[3].str()) > 0 ? 1 : 0;
                withHits += std::stoi(match[4].str()) > 0 ? 1 : 0;
                ++runs;
            }
        }
    }
    for (int level : kOrdinaryLevels) {
        EXPECT_EQ(levels.count(level), 1u) << "no run on level " << level;
    }
    EXPECT_GE(withTricks * 3, runs) << withTricks << " of " << runs << " runs turned a trick";
    // The furniture stands where cars fly and slide: most runs break or strike something.
    EXPECT_GE(withHits * 2, runs) << withHits << " of " << runs << " runs hit something";
}

}  // namespace

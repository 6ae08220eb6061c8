/*
 * Runs the built game as a separate process and checks its exit code and what it prints.
 * RunAirtime builds a shell command, collects both output streams in one string and returns an
 * Outcome; the parameterised test does this once per Case row, and the last test counts the
 * framework's start messages. Each run gets its own temporary data folder, so no row sees settings
 * or progress left by another.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

// Runs the built executable with a fresh data folder and returns its exit code and output.
Outcome RunAirtime(const std::string& flags) {
    auto data = testing_support::MakeTempFolder("airtime-cli");
    // popen hands this line to sh, which splits the flags and strips their quotes: the '' in the
    // empty_data_dir row reaches the program as an empty argument, after the folder given here.
    std::string command =
        std::string(AIRTIME_EXECUTABLE) + " --data-dir " + data.string() + " " + flags + " 2>&1";
    // The -1 stays if popen fails; no case expects it, so a run that never started cannot pass.
    Outcome outcome{-1, {}};
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        // fgets returns at most 511 characters at a time and the pieces are joined again. Reading
        // to the end also keeps the child from blocking on a full pipe while pclose waits for it.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            outcome.output += buffer;
        }
        int status = ::pclose(pipe);
        // pclose returns a wait status, from which WEXITSTATUS unpacks the exit code.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Removed after pclose has waited, as the process may use the folder until it ends.
    std::filesystem::remove_all(data);
    return outcome;
}

struct Case {
    const char* name;
    const char* flags;
    int exitCode;
    const char* says;  // part of the output, or "" for silence
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ExitsAsDocumented) {
    Outcome outcome = RunAirtime(GetParam().flags);
    EXPECT_EQ(outcome.exitCode, GetParam().exitCode) << outcome.output;
    if (*GetParam().says == '\0') {
        EXPECT_EQ(outcome.output, "");
    } else {
        EXPECT_NE(outcome.output.find(GetParam().says), std::string::npos) << outcome.output;
    }
}

// Runs that should work expect 0, refused flags and missing files 2; an unknown language is
// reported but still ends with 0. The start times sit on edges: 2147483647 is the last second a
// signed 32-bit integer holds, and 4294967296 is one past the highest value the message allows.
// The names become part of the test names, where GoogleTest wants them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineTest,
    ::testing::Values(Case{"frames", "--headless --frames 600", 0, "airtime: framework started"},
                      Case{"seconds", "--headless --seconds 2 --start-time 1700000000", 0,
                           "airtime: framework started"},
                      // A window when the environment has a display, headless otherwise.
                      Case{"window_or_headless", "--frames 3", 0, "airtime: framework started"},
                      Case{"help_size", "--help", 0, "--size WxH"},
                      Case{"bad_size", "--size 1280", 2, "--size needs a width and height"},
                      Case{"tiny_size", "--size 20x20", 2, "--size needs a width and height"},
                      Case{"help", "--help", 0, "--frames N"},
                      Case{"help_autoplay", "--help", 0, "--autoplay"},
                      Case{"help_runs", "--help", 0, "--runs N"},
                      Case{"help_seed", "--help", 0, "--seed S"},
                      Case{"no_runs", "--autoplay --runs 0", 2, "--runs needs a whole number"},
                      Case{"bad_seed", "--autoplay --seed -4", 2, "--seed needs a whole number"},
                      Case{"unknown_flag", "--warp", 2, "unknown flag '--warp'"},
                      Case{"help_lang", "--help", 0, "--lang NAME"},
                      Case{"lang", "--headless --frames 2 --lang German", 0,
                           "airtime: framework started"},
                      Case{"lang_unknown", "--headless --frames 2 --lang Klingon", 0,
                           "There's no language with identifier: 'Klingon'"},
                      Case{"lang_missing", "--lang", 2, "--lang needs a language name"},
                      Case{"bad_number", "--frames many", 2, "--frames needs a whole number"},
                      Case{"missing_scene", "--headless --frames 5 --assets-dir /nonexistent", 2,
                           "scene 'Main' not found"},
                      Case{"empty_data_dir", "--headless --frames 1 --data-dir ''", 2,
                           "--data-dir needs a folder name"},
                      // Past 2038 on the sanitizer build: nothing undefined may happen.
                      Case{"last_31_bit_second", "--headless --frames 600 --start-time 2147483647",
                           0, "airtime: framework started"},
                      Case{"first_second_past_2038",
                           "--headless --frames 600 --start-time 2147483648", 0,
                           "airtime: framework started"},
                      Case{"late_2105", "--headless --frames 600 --start-time 4294000000", 0,
                           "airtime: framework started"},
                      Case{"past_the_stored_range", "--headless --frames 1 --start-time 4294967296",
                           2, "--start-time needs a Unix time in seconds from 0 to 4294967295"},
                      Case{"help_standins", "--help", 0, "--standins FILE"},
                      Case{"missing_standins", "--headless --frames 1 --standins /nonexistent.json",
                           2, "cannot read the stand-in script /nonexistent.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameworkStartTest, OneFrameStartsTheFrameworkAndSaysSoOnce) {
    Outcome outcome = RunAirtime("--headless --frames 1");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // Searching for the shorter text lets the check from first + 1 catch a second framework
    // message of whatever wording; the last check then pins the wording.
    std::size_t first = outcome.output.find("airtime: framework");
    ASSERT_NE(first, std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("airtime: framework", first + 1), std::string::npos);
    EXPECT_NE(outcome.output.find("airtime: framework started"), std::string::npos);
}

}  // namespace

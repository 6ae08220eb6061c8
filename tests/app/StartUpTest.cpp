/*
 * Checks how the game starts on a data folder that is in use, damaged or carried over from an
 * earlier run, and how runtime values reach the framework. RunAirtime runs a process to its end,
 * while Background keeps one alive so that another can compete for its folder. StartUpTest gives
 * these processes a temporary root, and the timer test then opens the folder with an engine of its
 * own to read what they stored. RuntimeValuesTest needs no process and works on the fixture's
 * engine.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RuntimeValues.h"
#include "app/TypeRegistration.h"
#include "framework/utility/Application.h"
#include "framework/utility/Platform.h"
#include "gameplay/runflow/StoredUnixTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the built executable to its end with the given arguments (no shell), output and errors
// together.
Outcome RunAirtime(const std::vector<std::string>& arguments) {
    // popen passes the command to sh, so each argument is put in single quotes: a folder named
    // "dangling link" stays one argument. An argument must therefore hold no single quote itself.
    std::string command = AIRTIME_EXECUTABLE;
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " 2>&1";
    Outcome outcome;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            outcome.output += buffer;
        }
        const int status = ::pclose(pipe);
        // A status that is not a normal exit becomes -1, which no test here expects.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

// A game left running in the background; its error stream is read until a line appears.
class Background {
public:
    explicit Background(const fs::path& data) {
        int stream[2];
        // If the pipe cannot be made, both members keep -1: poll ignores a negative descriptor, so
        // WaitFor runs into its limit and returns false, and the destructor has nothing to
        // release.
        if (::pipe(stream) != 0) {
            return;
        }
        pid_ = ::fork();
        // The child puts the pipe in place of its error stream before execl replaces the program.
        // execl returns only on failure, and _exit then leaves without running the exit handlers
        // copied from the test process.
        if (pid_ == 0) {
            ::dup2(stream[1], 2);
            ::close(stream[0]);
            ::close(stream[1]);
            ::execl(AIRTIME_EXECUTABLE, AIRTIME_EXECUTABLE, "--headless", "--data-dir",
                    data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(stream[1]);
        // The parent's copy of the write end is closed by now; while it stayed open, read would
        // not report the end of the stream after the child died.
        errors_ = stream[0];
    }

    ~Background() {
        Kill();
        if (errors_ >= 0) {
            ::close(errors_);
        }
    }

    // Reads the error stream until `text` shows or `limit` of wall time passes.
    bool WaitFor(const std::string& text, std::chrono::milliseconds limit) {
        // The deadline is fixed once and each poll gets what is left: with a limit of 20 seconds
        // and output after 5, the next poll waits at most 15.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The search covers everything read so far, so a text split over two reads is found, and
        // one that came earlier is reported at once.
        while (seen_.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{errors_, POLLIN, 0};
            // The time left is tested first because a negative timeout would make poll wait
            // without end.
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[512];
            const ssize_t got = ::read(errors_, buffer, sizeof buffer);
            // Zero means the stream was closed, as when the game has ended, so the text can no
            // longer come.
            if (got <= 0) {
                return false;
            }
            seen_.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Killed with -9: no exit code, no clean-up of its own.
    void Kill() {
        // The guard matters: kill with -1 would signal every process the user may signal. waitpid
        // returns once the child is gone, so what it held is free when Kill returns, and resetting
        // pid_ lets the destructor call Kill again.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    const std::string& seen() const { return seen_; }

private:
    pid_t pid_ = -1;
    int errors_ = -1;
    std::string seen_;
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing_support::MakeTempFolder("airtime-start"); }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(StartUpTest, OneGamePerDataFolderAndAKilledOneLeavesNoLock) {
    const fs::path data = root / "data";
    Background first(data);
    // The first game must be up before the second starts, or the two would race for the folder.
    ASSERT_TRUE(first.WaitFor("airtime: framework", std::chrono::seconds(20))) << first.seen();

    const Outcome second = RunAirtime({"--headless", "--frames", "1", "--data-dir", data.string()});
    EXPECT_EQ(second.exitCode, 2) << second.output;
    EXPECT_NE(
        second.output.find("another airtime is already using the data folder " + data.string()),
        std::string::npos)
        << second.output;

    const Outcome elsewhere =
        RunAirtime({"--headless", "--frames", "1", "--data-dir", (root / "other").string()});
    EXPECT_EQ(elsewhere.exitCode, 0) << "another folder is free: " << elsewhere.output;

    first.Kill();
    const Outcome after = RunAirtime({"--headless", "--frames", "1", "--data-dir", data.string()});
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

// A cache folder holds nothing that cannot be fetched again; in its place a file or a dangling
// link is moved aside, and the game starts.
TEST_F(StartUpTest, AFileOrADanglingLinkInPlaceOfTheCacheIsMovedAside) {
    const struct {
        const char* name;
        void (*make)(const fs::path& cache);
    } cases[] = {
        {"file", [](const fs::path& cache) { std::ofstream(cache) << "left by something"; }},
        {"dangling link",
         [](const fs::path& cache) { fs::create_symlink(cache.string() + "-gone", cache); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = root / c.name;
        fs::create_directories(data);
        c.make(data / "cache");
        const Outcome outcome =
            RunAirtime({"--headless", "--frames", "1", "--data-dir", data.string()});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        // Only the start of the new path is compared; the rest of the name, after "cache", is
        // matched by prefix in the count below.
        EXPECT_NE(outcome.output.find("was not a folder; moved it to " + (data / "cache").string()),
                  std::string::npos)
            << outcome.output;
        EXPECT_TRUE(fs::is_directory(data / "cache"));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(data)) {
            aside += entry.path().filename().string().starts_with("cache.moved-aside-") ? 1 : 0;
        }
        EXPECT_EQ(aside, 1);
    }
}

// Past 2038 a Unix time no longer fits 31 bits: the roster's timer is stored in its 32-bit form
// and a car still unlocks twelve hours later, with nothing undefined on the way (this test runs
// the sanitizer build under the asan preset).
TEST_F(StartUpTest, ATimerStartedPast2038StillUnlocksACarTwelveHoursLater) {
    const fs::path data = root / "data";
    // This is 2 to the power 31, the first second a signed 32-bit integer cannot hold.
    const long long launch = 2147483648LL;
    const Outcome first = RunAirtime({"--headless", "--frames", "300", "--start-time",
                                      std::to_string(launch), "--data-dir", data.string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Twelve hours are 43200 seconds; the 5 more put the second launch clearly past the end of the
    // timer.
    const Outcome second =
        RunAirtime({"--headless", "--frames", "300", "--start-time",
                    std::to_string(launch + 43200 + 5), "--data-dir", data.string()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const Outcome* outcome : {&first, &second}) {
        // "runtime error" is how the undefined behaviour sanitizer words its reports.
        EXPECT_EQ(outcome->output.find("runtime error"), std::string::npos) << outcome->output;
        EXPECT_EQ(outcome->output.find("cannot be stored"), std::string::npos) << outcome->output;
    }

    // Both processes have ended, so this engine can open their folder and read the stored
    // settings.
    engine::EngineOptions options;
    options.dataDir = data;
    engine::Engine engine(options);
    // The stored time is that of the second launch, not the first: the timer has been set anew
    // after the unlock.
    EXPECT_EQ(game::StoredUnixTime::Read("ncts"), launch + 43200 + 5);
    EXPECT_EQ(engine::Settings().GetInt("cu1"), 1);
}

class RuntimeValuesTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }
};

TEST_F(RuntimeValuesTest, AreCopiedAndThePlatformIsReadFromItsResourceBeforeTheFirstScene) {
    // The platform is held in static state, so it is first put back to missing; Linux can then
    // come only from InstallRuntimeValues, which has to run before the scene loads.
    framework::Platform::SetResourceReader(nullptr);
    framework::Platform::ReloadCurrentPlatformFile();
    ASSERT_EQ(framework::Platform::Current(), framework::Platform::MissingPlatformFile);

    app::InstallRuntimeValues(engine());
    ASSERT_TRUE(LoadScene("Main"));
    EXPECT_EQ(framework::Platform::Current(), framework::Platform::Linux);
    EXPECT_EQ(framework::Platform::CurrentPlatformName(), "Linux");
    EXPECT_EQ(framework::Application::PersistentDataPath(), dataDir().string());
    EXPECT_TRUE(framework::Application::IsBatchMode());
    // The reader is cleared again so that later tests do not inherit it.
    framework::Platform::SetResourceReader(nullptr);
}

}  // namespace

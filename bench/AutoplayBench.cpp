// Whole runs through the real scenes: `airtime --headless --autoplay --runs 100` on a fresh data
// folder, as a long session of one player. Reports runs per second of wall time; the real-time
// factor of the first run (which carries the process's start-up) and of every later run (its
// game time over the wall time between its line and the one before, which also holds its menu,
// result board and scene load, so each factor is an underestimate): the slowest and the median;
// the process's peak resident memory; and its resident memory after runs 10 and 100, which must
// not grow with the number of runs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 100;
// Runs after which the resident memory is compared.
constexpr int kEarlyRun = 10;

struct Session {
    bool ok = false;
    double wallSeconds = 0;
    double gameSeconds = 0;
    std::vector<double> factors;  // per run, in order
    long peakKilobytes = 0;
    long residentAtEarlyRun = 0;
    long residentAtLastRun = 0;
};

// The child's resident set in kilobytes, from /proc, while it still runs.
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

Session Play(const std::filesystem::path& data) {
    Session result;
    int out[2];
    if (::pipe(out) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string runs = std::to_string(kRuns);
    const std::string dir = data.string();
    std::vector<std::string> args = {
        AIRTIME_EXECUTABLE, "--headless", "--autoplay",   "--runs",    runs,
        "--data-dir",       dir,          "--start-time", "1700000000"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, AIRTIME_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return result;
    }
    FILE* lines = ::fdopen(out[0], "r");
    auto last = start;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, lines) != nullptr) {
        const auto now = std::chrono::steady_clock::now();
        double runSeconds = 0;
        if (std::sscanf(buffer, "run %*d level %*d car %*s time %lf", &runSeconds) == 1) {
            const double wall = std::chrono::duration<double>(now - last).count();
            result.factors.push_back(wall > 0 ? runSeconds / wall : 0);
            result.gameSeconds += runSeconds;
            last = now;
            const int done = static_cast<int>(result.factors.size());
            if (done == kEarlyRun) {
                result.residentAtEarlyRun = ResidentKilobytes(pid);
            } else if (done == kRuns) {
                result.residentAtLastRun = ResidentKilobytes(pid);
            }
        }
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                static_cast<int>(result.factors.size()) == kRuns;
    return result;
}

void BM_AutoplayHundredRuns(benchmark::State& state) {
    Session last;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("airtime-bench-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(state.iterations()));
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        last = Play(data);
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        if (!last.ok) {
            state.SkipWithError("airtime --autoplay did not finish its runs");
            return;
        }
    }
    std::vector<double> later(last.factors.begin() + 1, last.factors.end());
    std::sort(later.begin(), later.end());
    state.counters["runs_per_s"] = kRuns / last.wallSeconds;
    state.counters["x_real_time"] = last.gameSeconds / last.wallSeconds;
    state.counters["first_run_x"] = last.factors.front();
    state.counters["slowest_later_run_x"] = later.front();
    state.counters["median_later_run_x"] = later[later.size() / 2];
    state.counters["peak_MB"] = static_cast<double>(last.peakKilobytes) / 1024.0;
    state.counters["rss_run10_MB"] = static_cast<double>(last.residentAtEarlyRun) / 1024.0;
    state.counters["rss_run100_MB"] = static_cast<double>(last.residentAtLastRun) / 1024.0;
}
BENCHMARK(BM_AutoplayHundredRuns)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Whole runs through the real scenes: `airtime --headless --autoplay --runs 10` on a fresh data
// folder per iteration. Reports runs per second of wall time, the real-time factor overall, that
// of the first run (which carries the process's start-up) and of the slowest later run (its
// run time over the wall time between its line and the one before, which also holds its menu,
// result board and scene load, so the factor is an underestimate), and the process's peak
// resident memory.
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
#include <limits>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 10;

struct Invocation {
    bool ok = false;
    double wallSeconds = 0;
    double gameSeconds = 0;
    double firstFactor = 0;
    double slowestFactor = std::numeric_limits<double>::infinity();
    long peakKilobytes = 0;
    int runs = 0;
};

Invocation Play(const std::filesystem::path& data) {
    Invocation result;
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
            const double factor = wall > 0 ? runSeconds / wall : 0;
            if (result.runs == 0) {
                result.firstFactor = factor;
            } else {
                result.slowestFactor = std::min(result.slowestFactor, factor);
            }
            result.gameSeconds += runSeconds;
            ++result.runs;
            last = now;
        }
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.runs == kRuns;
    return result;
}

void BM_AutoplayTenRuns(benchmark::State& state) {
    double wall = 0;
    double game = 0;
    double first = std::numeric_limits<double>::infinity();
    double slowest = std::numeric_limits<double>::infinity();
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("airtime-bench-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(state.iterations()));
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        const Invocation run = Play(data);
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        if (!run.ok) {
            state.SkipWithError("airtime --autoplay did not finish its runs");
            return;
        }
        wall += run.wallSeconds;
        game += run.gameSeconds;
        first = std::min(first, run.firstFactor);
        slowest = std::min(slowest, run.slowestFactor);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["runs_per_s"] = static_cast<double>(kRuns) * state.iterations() / wall;
    state.counters["x_real_time"] = game / wall;
    state.counters["first_run_x"] = first;
    state.counters["slowest_later_run_x"] = slowest;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_AutoplayTenRuns)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Start-up of the whole program with the shipped configuration and every framework service:
// one process run of `airtime --headless --frames 1`, from the spawn to the exit after the
// first frame. The median of the repetitions is the figure to compare with the 50 ms goal.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int RunOnce(const std::string& dataDir) {
    std::vector<std::string> arguments{AIRTIME_EXECUTABLE, "--headless", "--frames", "1",
                                       "--data-dir",       dataDir};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CoreStartupProcess(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() /
                   ("airtime-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int exitCode = RunOnce(dataDir.string());
        auto elapsed = std::chrono::steady_clock::now() - start;
        if (exitCode != 0) {
            state.SkipWithError("airtime did not exit cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    std::filesystem::remove_all(dataDir);
}

BENCHMARK(BM_CoreStartupProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

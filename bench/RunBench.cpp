// A whole run of the default car on the default level, headless on the virtual clock: the
// start, the hold down the ramp, the jump, the landing brake and the result board. Reports how
// much faster than real time the run goes and the process's peak resident memory.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "app/TypeRegistration.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/InputSystem.h"
#include "progression/cars/NewCarCounterManager.h"

namespace {

using Wall = std::chrono::steady_clock;

// Plays a scripted run in a new engine for each benchmark iteration and turns the measured time
// into speed factors. OneRun resets the game, loads the scene, lets it settle, then starts its
// clocks and steers with one held pointer, while RunUntil ticks the engine until a condition
// holds. The three spans in the result cover the same stretch of play, so BM_WholeRun can divide
// game time by wall or processor time.
struct RunResult {
    double gameSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

// The limit counts game time, not wall time. The condition is tested first, so one that already
// holds costs no tick, and one met by the tick that passes the limit still succeeds.
void RunUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds) {
    const double end = engine.time().unscaledTime + limitSeconds;
    while (!done()) {
        if (engine.time().unscaledTime > end) {
            throw std::runtime_error("the run did not finish in time");
        }
        engine.Tick();
    }
}

// A fresh install's data folder, but a returning player, so the play menu is ready at once.
RunResult OneRun(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    // These statics outlive the engine of the previous iteration, so they are put back before the
    // next engine is built; otherwise a run would start from the last one's state.
    game::GameManager::appStart = true;
    game::GameManager::inGameplay = false;
    game::GameManager::liveOps = false;
    game::NewCarCounterManager::videoTryAvailable.clear();
    game::NewCarCounterManager::lastSelectedCar = -1;
    game::NewCarCounterManager::lastSelectedUnlockedCar = -1;
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.startUnixTime = 1'700'000'000.0;
    engine::Engine engine(options);
    app::RegisterAllTypes(engine.registry());
    engine::Settings().SetInt("attemptsCounter", 1);
    engine.scenes().Load("Main", engine::LoadSceneMode::Single);
    const double settle = engine.time().unscaledTime + 3;
    RunUntil(
        engine, [&] { return engine.time().unscaledTime >= settle; }, 4);
    game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
    if (cars == nullptr || cars->CarScript() == nullptr) {
        throw std::runtime_error("the main scene did not load its car");
    }

    // The clocks start after loading and settling, so the factors cover play alone.
    const auto wallStart = Wall::now();
    const std::clock_t cpuStart = std::clock();
    const double gameStart = engine.time().unscaledTime;
    auto& input = input::InputSystem::Instance();
    const engine::Vector2 centre{static_cast<float>(device::Screen::width()) * 0.5f,
                                 static_cast<float>(device::Screen::height()) * 0.5f};
    game::GameManager::Instance()->StartGameplay();
    input.PointerDown(0, centre);
    RunUntil(
        engine, [&] { return cars->CarScript()->afterJump; }, 60);
    input.PointerUp(0, centre);
    RunUntil(
        engine, [] { return !game::GameManager::inGameplay; }, 60);
    return {engine.time().unscaledTime - gameStart,
            std::chrono::duration<double>(Wall::now() - wallStart).count(),
            static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

void BM_WholeRun(benchmark::State& state) {
    engine::Console::SetEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "airtime-run-bench";
    double bestFactor = 0;
    double bestCpuFactor = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        const RunResult run = OneRun(dataDir);
        gameSeconds = run.gameSeconds;
        // A run of 40 game seconds done in 0.05 s gives 40 / 0.05 = 800. The two maxima may come
        // from different iterations, and gameSeconds is the last run's.
        bestFactor = std::max(bestFactor, run.gameSeconds / run.wallSeconds);
        bestCpuFactor = std::max(bestCpuFactor, run.gameSeconds / run.cpuSeconds);
    }
    std::filesystem::remove_all(dataDir);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51200 becomes 50 MB. It is the peak of the whole
    // process over all iterations, not of one run.
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["realTimeFactor"] = bestFactor;
    state.counters["peakMB"] = peakMegabytes;
    std::printf(
        "whole run: %.1f s of game time, %.0f times faster than real time (goal > 500), "
        "%.0f times per second of processor time\n",
        gameSeconds, bestFactor, bestCpuFactor);
    std::printf("peak memory: %.1f MB (goal < 64)\n", peakMegabytes);
}
// The time the library itself reports includes engine set-up and scene loading, unlike the
// factors.
BENCHMARK(BM_WholeRun)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

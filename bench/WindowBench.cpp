// Frame time in a real window at 1280 x 720 under Xvfb with Mesa's llvmpipe, as a player sees
// it: the window's events, a whole engine tick and the swap that shows the picture, for the
// play menu and for frames in flight during a run. The frames are not paced (the game would
// sleep out the rest of its 1/60 s). Beside the wall time stands the processor time of the
// whole process, every llvmpipe thread included. Goal: under 8 ms a frame during a run.
// Without a display the benchmark runs itself again under xvfb-run.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/TypeRegistration.h"
#include "app/WindowSession.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/InputSystem.h"
#include "platform/window/Window.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/languages/LanguagesPanel.h"

namespace {

constexpr int kFrames = 60;

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Frame(engine::Engine& engine, app::WindowSession& session) {
    session.PumpEvents();
    engine.Tick();
    session.Present();
}

void Measure(const char* moment, engine::Engine& engine, app::WindowSession& session) {
    std::vector<double> wall;
    std::vector<double> processor;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = ProcessMilliseconds();
        Frame(engine, session);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        processor.push_back(ProcessMilliseconds() - startProcessor);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    std::printf(
        "%-10s window %6.2f ms a frame (goal < 8; 90th percentile %6.2f; processor %6.2f)\n",
        moment, wall[wall.size() / 2], wall[wall.size() * 9 / 10], processor[processor.size() / 2]);
}

int RunUnderXvfb(char* self) {
    std::printf("no display: running under xvfb-run\n");
    std::fflush(stdout);
    const char* args[] = {"xvfb-run", "-a",   "-s", "-screen 0 1280x720x24 -nolisten tcp",
                          self,       nullptr};
    setenv("AIRTIME_WINDOW_BENCH_NESTED", "1", 1);
    execvp("xvfb-run", const_cast<char* const*>(args));
    std::fprintf(stderr,
                 "window bench: skipped, xvfb-run is not installed (scripts/setup "
                 "installs xvfb)\n");
    return 0;
}

}  // namespace

int main(int, char** argv) {
    if (!window::Window::DisplayNamed()) {
        if (std::getenv("AIRTIME_WINDOW_BENCH_NESTED") != nullptr) {
            std::fprintf(stderr, "window bench: xvfb-run gave no display\n");
            return 1;
        }
        return RunUnderXvfb(argv[0]);
    }
    engine::Console::SetEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("airtime-window-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    int status = 0;
    try {
        std::string error;
        auto window = window::Window::Open({1280, 720, "Airtime bench"}, error);
        if (!window) {
            throw std::runtime_error(error);
        }
        std::printf("%s, %d x %d pixels\n", window->description().c_str(), window->pixelWidth(),
                    window->pixelHeight());
        engine::EngineOptions options;
        options.dataDir = dataDir;
        options.startUnixTime = 1'700'000'000.0;
        engine::Engine engine(options);
        app::RegisterAllTypes(engine.registry());
        app::WindowSession session(engine, std::move(window));
        engine::Settings().SetInt("attemptsCounter", 1);
        // Past the language list a first launch offers, to the play menu itself.
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
        engine.scenes().Load("Main", engine::LoadSceneMode::Single);
        auto runUntil = [&](const std::function<bool()>& done, double limit) {
            const double end = engine.time().unscaledTime + limit;
            while (!done()) {
                if (engine.time().unscaledTime > end) {
                    throw std::runtime_error("the run did not reach the moment in time");
                }
                Frame(engine, session);
            }
        };
        const double settle = engine.time().unscaledTime + 3;
        runUntil([&] { return engine.time().unscaledTime >= settle; }, 4);
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        if (cars == nullptr || cars->CarScript() == nullptr) {
            throw std::runtime_error("the main scene did not load its car");
        }
        Measure("play menu", engine, session);
        game::GameManager::Instance()->StartGameplay();
        const engine::Vector2 centre{640, 360};
        input::InputSystem::Instance().PointerDown(0, centre);
        runUntil([&] { return cars->CarScript()->afterJump; }, 60);
        Measure("in flight", engine, session);
        input::InputSystem::Instance().PointerUp(0, centre);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window bench: %s\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(dataDir);
    return status;
}

// Offscreen frame time at 1280 x 720 on the OpenGL back end (Mesa's llvmpipe here) for three
// moments of a run: the play menu, a frame in flight and the result board, each printed beside
// the same frames with the null renderer. A frame here is one whole engine tick, game logic
// included, and the read-back of its picture, so the difference is what drawing costs. Goal:
// under 8 ms a frame. Beside the wall time stands the processor time of the whole process
// (every llvmpipe thread included): on a busy machine the wall time swings with what else
// runs, the work a frame takes much less.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/TypeRegistration.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/InputSystem.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/languages/LanguagesPanel.h"

namespace {

using Wall = std::chrono::steady_clock;
constexpr int kFrames = 30;

void RunUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds) {
    const double end = engine.time().unscaledTime + limitSeconds;
    while (!done()) {
        if (engine.time().unscaledTime > end) {
            throw std::runtime_error("the run did not reach the moment in time");
        }
        engine.Tick();
    }
}

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    double wall = 0;       // median milliseconds
    double processor = 0;  // median milliseconds of all the process's threads
};

// Medians of a frame with the back end that is in; `finish` waits for the picture (llvmpipe
// draws on its own threads), so the time is the whole frame's.
FrameTimes MedianFrame(engine::Engine& engine, const std::function<void()>& finish) {
    std::vector<double> wall;
    std::vector<double> processor;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = Wall::now();
        const double startProcessor = ProcessMilliseconds();
        engine.Tick();
        finish();
        wall.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
        processor.push_back(ProcessMilliseconds() - startProcessor);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    return {wall[wall.size() / 2], processor[processor.size() / 2]};
}

// The same frames drawn by both back ends: null first, then OpenGL, from one game state each
// (the game goes on between the two, which the medians absorb).
void Measure(const char* moment, engine::Engine& engine,
             std::unique_ptr<render::OffscreenRenderer>& gl) {
    const FrameTimes null = MedianFrame(engine, [] {});
    auto nullBackEnd = render::RenderWorld::Current().SwapBackEnd(std::move(gl));
    // The first frame uploads meshes, textures and glyphs.
    engine.Tick();
    auto* offscreen =
        static_cast<render::OffscreenRenderer*>(&render::RenderWorld::Current().backEnd());
    const FrameTimes drawn = MedianFrame(engine, [offscreen] { offscreen->WaitForFrame(); });
    const FrameTimes read = MedianFrame(engine, [offscreen] { offscreen->ReadFrame(); });
    auto back = render::RenderWorld::Current().SwapBackEnd(std::move(nullBackEnd));
    gl.reset(static_cast<render::OffscreenRenderer*>(back.release()));
    std::printf(
        "%-12s OpenGL %6.2f ms a frame (goal < 8; processor %6.2f ms), %6.2f ms with the picture "
        "read back, null renderer %5.2f ms\n",
        moment, drawn.wall, drawn.processor, read.wall, null.wall);
}

}  // namespace

int main() {
    engine::Console::SetEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "airtime-render-bench";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    try {
        engine::EngineOptions options;
        options.dataDir = dataDir;
        options.startUnixTime = 1'700'000'000.0;
        engine::Engine engine(options);
        app::RegisterAllTypes(engine.registry());
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = 1280;
        screen.heightPixels = 720;
        std::string error;
        auto gl = render::OffscreenRenderer::Create(error);
        if (!gl) {
            std::fprintf(stderr, "render bench: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s, 1280 x 720\n", gl->description().c_str());
        engine::Settings().SetInt("attemptsCounter", 1);
        // Past the language list a first launch offers, to the play menu itself.
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
        engine.scenes().Load("Main", engine::LoadSceneMode::Single);
        const double settle = engine.time().unscaledTime + 3;
        RunUntil(
            engine, [&] { return engine.time().unscaledTime >= settle; }, 4);
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        if (cars == nullptr || cars->CarScript() == nullptr) {
            throw std::runtime_error("the main scene did not load its car");
        }
        Measure("play menu", engine, gl);

        auto& input = input::InputSystem::Instance();
        const engine::Vector2 centre{640, 360};
        game::GameManager::Instance()->StartGameplay();
        input.PointerDown(0, centre);
        RunUntil(
            engine, [&] { return cars->CarScript()->afterJump; }, 60);
        Measure("in flight", engine, gl);
        input.PointerUp(0, centre);

        RunUntil(
            engine,
            [] {
                game::BoardManager* boards = game::BoardManager::Instance();
                return boards != nullptr && boards->CurrentBoardIs(game::Board::resultPage);
            },
            90);
        Measure("result board", engine, gl);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render bench: %s\n", e.what());
        return 1;
    }
    std::filesystem::remove_all(dataDir);
    return 0;
}

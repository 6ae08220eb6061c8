#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/DeviceStandIns.h"
#include "app/FrameworkBootstrap.h"
#include "app/RuntimeValues.h"
#include "app/Screenshots.h"
#include "app/TypeRegistration.h"
#include "app/WindowSession.h"
#include "framework/core/Core.h"
#include "monetization/kit/StandInScript.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/math/Random.h"
#include "platform/window/Window.h"

namespace {

// A signal handler may safely write just this kind of variable, so it sets the flag and the main
// loop looks at it before each frame.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// Progress lives in the data folder, so a folder the game cannot write to is refused up front
// rather than losing every run.
bool CanWrite(const std::filesystem::path& folder, std::string& problem) {
    // Writes a small probe file and removes it again. A failed open leaves the stream in a failed
    // state, so the one check after the write covers both.
    const std::filesystem::path probe = folder / ".airtime-write-test";
    {
        // The inner block closes the file before it is removed.
        std::ofstream out(probe);
        out << "ok";
        if (!out) {
            problem = "cannot write to the data folder " + folder.string();
            return false;
        }
    }
    // A probe that cannot be removed does no harm: the next start overwrites it.
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto line = app::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "airtime: %s\n%s", error.c_str(), app::UsageText());
        // Status 2 stands for a bad command line, failed set-up, a scene that did not load or an
        // exception; 1 is for a run whose screenshot or autoplay did not succeed.
        return 2;
    }
    if (line->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    // A window when there is a display and the run is not one of offscreen pictures; opening
    // it is the first use of SDL, so a headless run never loads SDL or GL.
    std::unique_ptr<window::Window> window;
    const bool offscreenOnly = !line->screenshot.empty() || !line->screenshots.empty();
    if (!line->headless && !offscreenOnly && window::Window::DisplayNamed()) {
        window = window::Window::Open({line->windowWidth, line->windowHeight, "Airtime"}, error);
        if (!window) {
            std::fprintf(stderr, "airtime: no window (%s); running headless\n", error.c_str());
        }
    }
    // Reached without a window for whatever reason, including one that failed to open, so `bare`
    // then makes the game play itself.
    if (!window && line->bare) {
        line->autoplay = true;
    }

    // Set after the window is opened, so these handlers replace any that opening it put in place.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    try {
        engine::EngineOptions options;
        // Batch mode and the virtual clock follow whether a window really opened, not the
        // `headless` option, so a failed open gets both.
        options.batchMode = window == nullptr;
        options.virtualClock = window == nullptr;
        options.dataDir = line->dataDir;
        options.assetsDir = line->assetsDir;
        options.startUnixTime = line->startTime;
        engine::Engine engine(options);
        // The services hold scene objects and native proxies, so they stop while the engine that
        // owns those still runs, not among the process's exit handlers after it is gone.
        const struct StopServices {
            // Also runs on the early returns and exceptions below. Locals declared after it, such
            // as the session and the player, are gone by then, while the engine, declared before
            // it, still exists.
            ~StopServices() { framework::Core::Reset(); }
        } stopServices;
        std::string problem;
        // Taken before anything reads or writes the folder's progress.
        auto lock = app::DataFolderLock::Take(engine::Application::persistentDataPath(), problem);
        if (!lock) {
            std::fprintf(stderr, "airtime: %s\n", problem.c_str());
            return 2;
        }
        // Checked after the lock is taken, so the probe file is not written into a folder another
        // game process holds.
        if (!CanWrite(engine::Application::persistentDataPath(), problem)) {
            std::fprintf(stderr, "airtime: %s\n", problem.c_str());
            return 2;
        }
        if (!line->language.empty()) {
            device::StandIn<device::LinuxLocale>().SetLanguage(line->language);
        }
        const std::filesystem::path standins =
            line->standins.empty()
                ? std::filesystem::path(engine::Application::dataPath()) / "sdk" / "standins.json"
                : std::filesystem::path(line->standins);
        // Only the default script may be missing. A path given on the command line goes to the
        // loader whether or not it exists, and a failure there ends the run.
        if (line->standins.empty() && !std::filesystem::exists(standins)) {
            std::fprintf(stderr,
                         "airtime: no stand-in script at %s; the ad kit and the remote values "
                         "stay silent\n",
                         standins.string().c_str());
        } else if (!game::LoadStandInScript(standins, problem)) {
            std::fprintf(stderr, "airtime: %s\n", problem.c_str());
            return 2;
        }
        // Types and load hooks must be in place before the `Load` call further down, which brings
        // in the first scene.
        app::RegisterAllTypes(engine.registry());
        app::InstallRuntimeValues(engine);
        app::InstallFrameworkBootstrap(engine);
        if (!app::InstallDeviceStandIns(engine, standins, problem)) {
            std::fprintf(stderr, "airtime: %s\n", problem.c_str());
            return 2;
        }
        if (offscreenOnly && line->sizeGiven) {
            auto& screen = device::StandIn<device::LinuxScreen>();
            screen.widthPixels = line->windowWidth;
            screen.heightPixels = line->windowHeight;
        }

        // Offscreen frames draw through OpenGL only for the frames they write; without them the
        // GL libraries are never loaded.
        std::unique_ptr<app::Screenshots> screenshots;
        // When both options are given, the single picture wins and the per-run folder is ignored.
        if (!line->screenshot.empty()) {
            screenshots = app::Screenshots::AtTime(line->screenshot, line->screenshotAt, problem);
        } else if (!line->screenshots.empty()) {
            screenshots = app::Screenshots::PerRun(line->screenshots, problem);
        }
        if ((!line->screenshot.empty() || !line->screenshots.empty()) && !screenshots) {
            std::fprintf(stderr, "airtime: %s\n", problem.c_str());
            return 2;
        }

        std::optional<app::AutoPlayer> player;
        // A single frame is one of an autoplay run, so the frame at any time shows play.
        if (line->autoplay || !line->screenshot.empty()) {
            // The engine's random numbers and the player start from the same seed, so a run can be
            // repeated with it.
            engine::Random::InitState(static_cast<int>(line->seed));
            player.emplace(line->runs, line->seed, [](const app::RunReport& report) {
                std::printf("%s\n", app::FormatRunReport(report).c_str());
                // Flushed after each report, so a reader on a pipe sees a run as soon as it ends.
                std::fflush(stdout);
            });
        }
        std::optional<app::WindowSession> session;
        if (window) {
            std::fprintf(stderr, "airtime: playing in a window (%s)\n",
                         window->description().c_str());
            // `window` is empty from here on, so the code below tests `session` instead. The
            // session is destroyed before the engine it refers to.
            session.emplace(engine, std::move(window));
        }
        const auto wallStart = std::chrono::steady_clock::now();
        // The load is only started here; its outcome is looked at after each tick.
        auto load = engine.scenes().Load(line->scene, engine::LoadSceneMode::Single);
        long long frame = 0;
        while (!stopRequested && !engine.quitRequested()) {
            if (session) {
                session->PumpEvents();
                if (session->closed()) {
                    break;
                }
            }
            // While the play menu picture is still to come the player is skipped altogether, so it
            // cannot press anything or finish.
            if (player && !(screenshots && screenshots->HoldsPlayer())) {
                player->BeforeFrame();
                if (player->finished()) {
                    break;
                }
            }
            // Tested before the tick, so a limit of 3 gives exactly three ticks (frames 0, 1 and
            // 2) and a limit of 0 gives none.
            if (line->frames && frame >= *line->frames) {
                break;
            }
            if (line->seconds && engine.time().time >= *line->seconds) {
                break;
            }
            if (screenshots) {
                // Must come right before the tick, since it may swap in the renderer that draws
                // this frame; `AfterFrame` below swaps it out.
                screenshots->BeforeFrame(engine);
            }
            engine.Tick();
            ++frame;
            if (session) {
                session->Present();
                session->WaitForNextFrame();
            }
            if (screenshots) {
                if (!screenshots->AfterFrame(engine)) {
                    return 1;
                }
                if (screenshots->done()) {
                    break;
                }
            }
            // A load still under way passes this test; only one that has finished without success
            // ends the run.
            if (load->isDone() && !load->succeeded()) {
                std::fprintf(stderr, "airtime: %s\n", load->error().c_str());
                return 2;
            }
        }
        if (session) {
            // However the loop ended (the window closed, the frames ran out, an interrupt, the
            // game quit), the game pauses, quits and keeps its progress.
            session->Close();
        }
        // A limit, an interrupt or a quit can end the loop before the picture is due, and that
        // counts as a failed run.
        if (!line->screenshot.empty() && (!screenshots || !screenshots->done())) {
            std::fprintf(stderr, "airtime: the run ended before %.2f s; no screenshot written\n",
                         line->screenshotAt);
            return 1;
        }
        // A single-picture run has a player too, but it is there to make the scene move, so this
        // step saves no settings and prints no summary for it.
        if (player && line->screenshot.empty()) {
            engine::Settings().Save();
            // A non-empty `stuck()` names what the player was waiting for; settings are saved by
            // then, so completed runs are kept.
            if (!player->stuck().empty()) {
                std::fprintf(stderr, "airtime: autoplay gave up waiting for %s\n",
                             player->stuck().c_str());
                return 1;
            }
            // Compares game time with real time: 120 s of game in 2 s of wall time prints 60x. A
            // wall time of zero prints 0x instead of dividing by it.
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            const double game = engine.time().unscaledTime;
            std::printf(
                "autoplay: %d runs, %.1f s of game time in %.2f s of wall time, %.0fx "
                "real time\n",
                player->completedRuns(), game, wall, wall > 0 ? game / wall : 0.0);
        }
    } catch (const std::exception& e) {
        // Set-up errors thrown deeper down end here, such as a window that cannot draw. The locals
        // of the block have been destroyed by now, so the services are stopped and the folder lock
        // is released.
        std::fprintf(stderr, "airtime: %s\n", e.what());
        return 2;
    }
    return 0;
}

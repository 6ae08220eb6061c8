/*
 * Runs the game in an SDL window on a private X server and feeds it input the way a display server
 * would. SetUp starts that server and sets DISPLAY before any window opens; a test then opens a
 * window session, loads a scene and advances it frame by frame, pumping events, ticking the engine
 * and presenting. Clicks and keys are pushed into the event queue and followed by a frame, so the
 * game meets them at the pump step. Two tests launch the executable as a separate process instead
 * and judge it by its exit code and error output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/TypeRegistration.h"
#include "app/WindowSession.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/PressPoint.h"
#include "platform/window/Window.h"
#include "progression/boards/BoardManager.h"
#include "progression/languages/LanguagesPanel.h"
#include "progression/sharing/ScreenshotController.h"
#include "tests/app/AirtimeProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/XvfbDisplay.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::XvfbDisplay;

// The game in a real window on an X server of the test's own.
class WindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        bool missing = false;
        // A set "missing" flag skips the test, while a null server without it is a failure. Either
        // way the test body does not run but TearDown still does, so TearDown has to cope with
        // members that were never filled.
        xvfb_ = XvfbDisplay::Start(error, missing);
        if (missing) {
            GTEST_SKIP() << error;
        }
        ASSERT_NE(xvfb_, nullptr) << error;
        // SDL's X11 driver reads DISPLAY when video starts, so this has to be in place before any
        // call to Window::Open.
        display_.emplace("DISPLAY", xvfb_->name());
    }

    void TearDown() override {
        // The session goes first, because it uses the engine, and its window needs the X server to
        // be alive while it closes. The server itself goes last. Resetting an empty member does
        // nothing, which covers a skipped SetUp.
        session.reset();
        EngineFixture::TearDown();
        display_.reset();
        xvfb_.reset();
    }

    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    // Main in a 1280x720 window, for a returning player past the first launch's language list,
    // once the play menu has slid in.
    void OpenThePlayMenuInAWindow() {
        // A failed ASSERT returns from this helper only, not from the test, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        std::string error;
        auto window = window::Window::Open({1280, 720, "Airtime test"}, error);
        ASSERT_NE(window, nullptr) << error;
        session.emplace(engine(), std::move(window));
        // Both values are set before the scene loads, so that its first frames already see a
        // returning player.
        game::GameManager::SetAttemptsCounter(1);
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
        ASSERT_TRUE(LoadScene("Main"));
        for (int i = 0; i < 180; ++i) {
            WindowFrame();
        }
    }

    // One frame as the executable runs it, minus the pacing.
    void WindowFrame() {
        // Events are pumped before the tick, so an event pushed just before this call is handled
        // by this same frame; presenting last shows what that tick produced.
        session->PumpEvents();
        engine().Tick();
        session->Present();
    }

    // Presses and releases the left button at a screen point (pixels from the lower left),
    // through SDL's own event queue as the display server's events arrive.
    void ClickThroughSdl(engine::Vector2 screenPoint) {
        window::Window& window = session->window();
        // Screen points are in pixels, SDL mouse positions in window units. The ratio is 1 when
        // both sizes agree and 0.5 where the window has twice as many pixels as units.
        const float toPointsX = static_cast<float>(window.width()) / window.pixelWidth();
        const float toPointsY = static_cast<float>(window.height()) / window.pixelHeight();
        // Press and release each get a frame of their own, so the game sees the button held across
        // a tick instead of both changes at once.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = window.id();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(screenPoint.x * toPointsX);
            // SDL counts y downwards from the top. With a pixel height of 720 and a ratio of 1, a
            // point 100 pixels above the bottom becomes y = 620.
            event.button.y = static_cast<int>((window.pixelHeight() - screenPoint.y) * toPointsY);
            ASSERT_TRUE(window.PushEvent(event));
            WindowFrame();
        }
    }

    // Presses and releases a key through SDL's own event queue.
    void KeyThroughSdl(SDL_Keycode key) {
        window::Window& window = session->window();
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = window.id();
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            // Only the keycode is filled in; the scancode stays zero, so the game has to recognise
            // the key by its keycode.
            event.key.keysym.sym = key;
            ASSERT_TRUE(window.PushEvent(event));
            WindowFrame();
        }
    }

    // Empty until a test opens a window. The frame and input helpers dereference it without a
    // check, so they may be called only after that.
    std::optional<app::WindowSession> session;

private:
    std::unique_ptr<XvfbDisplay> xvfb_;
    // Declared after the server, so even plain member destruction ends the DISPLAY setting before
    // the server it names.
    std::optional<ScopedEnvironment> display_;
};

TEST_F(WindowTest, AirtimeOpensAWindowRunsItsFramesAndExitsCleanly) {
    const app_test::Outcome outcome = app_test::RunAirtime(dataDir(), "--frames 120");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("playing in a window"), std::string::npos) << outcome.err;
}

TEST_F(WindowTest, PressOnTheStartControlThroughSdlStartsARun) {
    ASSERT_NO_FATAL_FAILURE(OpenThePlayMenuInAWindow());
    // Checked before the click, so the final expectation can only be met by a change that came
    // afterwards.
    ASSERT_FALSE(game::GameManager::inGameplay);
    engine::GameObject* start = engine::GameObject::FindAtPath("Canvas/playMenu/Controls/Start");
    ASSERT_NE(start, nullptr);
    const auto point = ui::FindPressPoint(*start);
    ASSERT_TRUE(point.has_value()) << "the start control is not on the screen";
    ClickThroughSdl(*point);
    // One more frame after the release, giving the run a further tick to begin.
    WindowFrame();
    EXPECT_TRUE(game::GameManager::inGameplay);
}

TEST_F(WindowTest, TheSharePictureIsDrawnByTheWindowsRenderer) {
    std::string error;
    auto window = window::Window::Open({640, 360, "Airtime test"}, error);
    ASSERT_NE(window, nullptr) << error;
    session.emplace(engine(), std::move(window));
    ASSERT_TRUE(LoadScene("Main"));
    for (int i = 0; i < 60; ++i) {
        WindowFrame();
    }
    game::ScreenshotController::Instance()->OpenSharePanel();
    for (int i = 0; i < 5; ++i) {
        WindowFrame();
    }
    const auto picture = render::Bitmap::LoadPng(dataDir() / "screenshot.png", error);
    ASSERT_TRUE(picture.has_value()) << error;
    // The picture is square and larger than the 640x360 window, so its size does not come from the
    // window.
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 1024);
    const engine::Color sky = picture->At(512, 10);
    const engine::Color ground = picture->At(512, 700);
    // Compares two rows of the same column. A picture filled with a single colour gives a
    // difference of 0 and fails.
    EXPECT_GT(std::fabs(sky.b - ground.b) + std::fabs(sky.g - ground.g), 0.1f)
        << "drawn: sky above, the level below";
}

TEST_F(WindowTest, EscapeThroughSdlIsTheBackKeyOfTheBoardOnTop) {
    ASSERT_NO_FATAL_FAILURE(OpenThePlayMenuInAWindow());
    game::BoardManager* boards = game::BoardManager::Instance();
    ASSERT_NE(boards, nullptr);
    ASSERT_TRUE(boards->CurrentBoardIs(game::Board::playMenu));
    boards->ShowBoard(game::Board::settings);
    // The board slides in, and the key rests for a moment after its close button registers.
    for (int i = 0; i < 90; ++i) {
        WindowFrame();
    }
    ASSERT_TRUE(boards->CurrentBoardIs(game::Board::settings));
    KeyThroughSdl(SDLK_ESCAPE);
    WindowFrame();
    EXPECT_TRUE(boards->CurrentBoardIs(game::Board::playMenu))
        << "Escape should have pressed the settings board's close button";
    EXPECT_FALSE(engine().quitRequested()) << "the game never quits on the back key";
}

// Without a window nothing of SDL, GL or EGL is loaded, so headless runs cost what they did.
TEST(HeadlessTest, HeadlessRunLoadsNoDisplayLibraries) {
    const auto data = testing_support::MakeTempFolder("airtime-headless");
    // With this value glibc's dynamic loader writes its library searches and initialisations to
    // the error output of a process started with it.
    ScopedEnvironment debug("LD_DEBUG", "libs");
    const app_test::Outcome outcome = app_test::RunAirtime(data, "--headless --frames 30");
    std::filesystem::remove_all(data);
    EXPECT_EQ(outcome.exitCode, 0);
    // Without this check a silent loader would let every search below pass although nothing had
    // been examined.
    ASSERT_NE(outcome.err.find("calling init"), std::string::npos) << "the loader said nothing";
    for (const char* library : {"libSDL2", "libGL.so", "libEGL", "libGLX", "libX11"}) {
        EXPECT_EQ(outcome.err.find(library), std::string::npos) << library << " was loaded";
    }
}

}  // namespace

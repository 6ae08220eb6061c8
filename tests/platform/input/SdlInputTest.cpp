#include "platform/input/SdlInput.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace input {
namespace {

// The window here is 640 x 360 points on a display of double density: 1280 x 720 pixels.
class SdlInputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdl_.emplace(InputSystem::Instance());
        sdl_->SetSizes(640, 360, 1280, 720);
    }

    SdlInput::Notice Send(const SDL_Event& event) { return sdl_->Handle(event); }
    // Applies what was sent, as the next frame's input phase does.
    void Frame() { system().OnFrame(); }
    InputSystem& system() { return InputSystem::Instance(); }

    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                            Uint32 mouse = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = mouse;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y,
                            SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    std::optional<SdlInput> sdl_;
};

TEST_F(SdlInputTest, MousePressDragAndReleaseArePointerZeroInScreenPixels) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frame();
    const Touch* touch = system().FindPointer(0);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // Points to pixels, and from the top to the bottom of the screen.
    EXPECT_FLOAT_EQ(touch->position.x, 21);
    EXPECT_FLOAT_EQ(touch->position.y, 720 - 41);

    Send(Motion(110, 20));
    Frame();
    EXPECT_EQ(system().FindPointer(0)->phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(system().FindPointer(0)->deltaPosition.x, 200);

    Send(Button(SDL_MOUSEBUTTONUP, 110, 30));
    Frame();
    EXPECT_EQ(system().FindPointer(0)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(system().touches().empty());

    // Other buttons, and presses SDL makes up from a touch, are not the pointer.
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(system().touches().empty());
    // A moving mouse moves the pointer's position without pressing it.
    Send(Motion(320, 180));
    Frame();
    EXPECT_FLOAT_EQ(system().lastPointerPosition().x, 641);
}

TEST_F(SdlInputTest, FingersKeepTheLowestFreePointerFromTheirLandingToTheirLift) {
    Send(Finger(SDL_FINGERDOWN, 70, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERDOWN, 30, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(system().touches().size(), 2u);
    EXPECT_FLOAT_EQ(system().FindPointer(0)->position.x, 320);
    EXPECT_FLOAT_EQ(system().FindPointer(0)->position.y, 180);
    EXPECT_FLOAT_EQ(system().FindPointer(1)->position.x, 640);

    // The first finger lifts; the next one to land takes its number, the second keeps its own.
    Send(Finger(SDL_FINGERUP, 70, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERMOTION, 30, 0.75f, 0.5f));
    Frame();
    EXPECT_EQ(system().FindPointer(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(system().FindPointer(1)->phase, TouchPhase::Moved);
    Send(Finger(SDL_FINGERDOWN, 90, 0.1f, 0.1f));
    // While a finger holds pointer 0 the mouse does not take it; touches SDL makes up from the
    // mouse are dropped.
    Send(Button(SDL_MOUSEBUTTONDOWN, 5, 5));
    Send(Finger(SDL_FINGERDOWN, 0, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    Frame();
    ASSERT_EQ(system().touches().size(), 2u);
    EXPECT_EQ(system().FindPointer(0)->phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(system().FindPointer(0)->position.x, 128);
    EXPECT_FLOAT_EQ(system().FindPointer(1)->position.x, 960);
}

TEST_F(SdlInputTest, EscapeAndTheSystemBackKeyAreTheBackKey) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
    };
    for (const Case c : {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                         Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_7, KeyCode::Alpha7}}) {
        Send(Key(SDL_KEYDOWN, c.key));
        Frame();
        EXPECT_TRUE(system().GetKeyDown(c.expected)) << c.key;
        // Held keys repeat; a repeat is no new press.
        Send(Key(SDL_KEYDOWN, c.key, 1));
        Frame();
        EXPECT_FALSE(system().GetKeyDown(c.expected)) << c.key;
        EXPECT_TRUE(system().GetKey(c.expected)) << c.key;
        Send(Key(SDL_KEYUP, c.key));
        Frame();
        EXPECT_TRUE(system().GetKeyUp(c.expected)) << c.key;
    }
    Send(Key(SDL_KEYDOWN, SDLK_F7));
    Frame();
    EXPECT_FALSE(system().anyKeyDown()) << "a key the game does not read";
}

TEST_F(SdlInputTest, WindowEventsBecomeNoticesAndLosingFocusLetsGoOfPointers) {
    using Notice = SdlInput::Notice;
    struct Case {
        SDL_Event event;
        Notice notice;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {{quit, Notice::Quit},
                          {WindowEvent(SDL_WINDOWEVENT_CLOSE), Notice::Quit},
                          {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Notice::FocusGained},
                          {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), Notice::Minimized},
                          {WindowEvent(SDL_WINDOWEVENT_RESTORED), Notice::Restored},
                          {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), Notice::Resized},
                          {WindowEvent(SDL_WINDOWEVENT_MOVED), Notice::None},
                          {Motion(1, 1), Notice::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(Send(c.event), c.notice) << c.event.type << "/" << int(c.event.window.event);
    }
    // A press held while the window loses focus would never see its release.
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(system().touches().size(), 2u);
    EXPECT_EQ(Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), Notice::FocusLost);
    Frame();
    for (const Touch& touch : system().touches()) {
        EXPECT_EQ(touch.phase, TouchPhase::Canceled) << touch.fingerId;
    }
    Frame();
    EXPECT_TRUE(system().touches().empty());
    // The mouse presses afresh after focus came back.
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frame();
    EXPECT_NE(system().FindPointer(0), nullptr);
}

}  // namespace
}  // namespace input

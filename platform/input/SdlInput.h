#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <SDL2/SDL_events.h>

#include "platform/engine/math/Vector2.h"

namespace input {

class InputSystem;

// Turns the window's SDL events into the input system's pointers and keys, the way a phone
// reports them: the mouse's left button is pointer 0; each finger on a touch screen is a
// pointer of its own, numbered from 0 up by the lowest number free when it lands and keeping
// it until it lifts; Escape (and the system's back key) is the back key. Touches that SDL
// makes up from the mouse, and mouse events it makes up from touches, are dropped, so one
// press never counts twice. Only reads the events: no SDL call is made here.
class SdlInput {
public:
    // What an event says about the window itself.
    enum class Notice { None, Quit, FocusGained, FocusLost, Minimized, Restored, Resized };

    explicit SdlInput(InputSystem& input) : input_(input) {}

    // The window's size in its own points (mouse positions) and in pixels (the screen the
    // game sees); they differ on a high-density display.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    Notice Handle(const SDL_Event& event);
    // Ends every pointer held, as when the window loses the pointer to another one.
    void CancelPointers();

    static constexpr int kMaxFingers = 10;

private:
    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        bool down = false;
    };
    engine::Vector2 MousePoint(int x, int y) const;
    engine::Vector2 TouchPoint(float x, float y) const;
    bool PointerTaken(int id) const;
    std::optional<int> FindFinger(SDL_TouchID device, SDL_FingerID finger) const;

    InputSystem& input_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    bool mouseDown_ = false;
    std::array<Finger, kMaxFingers> fingers_{};
};

}  // namespace input

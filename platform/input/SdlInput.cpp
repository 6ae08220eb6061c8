/*
 * Translates SDL events into calls on InputSystem and reports window changes to the caller as a
 * Notice. Handle is the entry point: it filters out made-up events, finds the pointer number,
 * converts the position to screen pixels with a lower-left origin and queues the result.
 * mouseDown_ and fingers_ remember who holds each number; the mouse and a finger compete for
 * pointer 0, and whoever presses first keeps it. SetSizes must be called before positions mean
 * anything, and again when the window's size changes.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include "platform/input/InputSystem.h"

namespace input {

namespace {

// Returns nothing for a key that has no KeyCode, and Handle then drops the event.
std::optional<KeyCode> KeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            break;
    }
    // Digits are consecutive in both enumerations, so the offset carries over: SDLK_5 is 5 above
    // SDLK_0 and gives 48 + 5 = 53, Alpha5. Keypad digits have other codes and are not matched.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    return std::nullopt;
}

}  // namespace

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Sizes are kept at 1 or more, since MousePoint divides by the window's size and that can be
    // reported as 0.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

engine::Vector2 SdlInput::MousePoint(int x, int y) const {
    // Window points count from the top; the screen's pixels from the bottom.
    const float scaleX = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    // The added half aims at the middle of a window point. With a window of 800 x 600 points and
    // 1600 x 1200 pixels the scale is 2: point (0, 0) gives (1, 1199) and y 599 gives 1200 - 1199
    // = 1, so results stay inside the screen.
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(pixelHeight_) - (static_cast<float>(y) + 0.5f) * scaleY};
}

// SDL gives finger positions as fractions of the window from its upper-left corner, so the size in
// points is not needed. On 1600 x 1200 pixels, (0.25, 0.25) becomes (400, 900).
engine::Vector2 SdlInput::TouchPoint(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)};
}

// Only pointer 0 can be held by the mouse. The id indexes fingers_ directly and must lie between 0
// and kMaxFingers - 1.
bool SdlInput::PointerTaken(int id) const {
    return (id == 0 && mouseDown_) || fingers_[static_cast<std::size_t>(id)].down;
}

// A finger id is matched together with its device, as two devices may use the same one. The down
// flag must be checked because a lifted finger leaves its old ids in the slot.
std::optional<int> SdlInput::FindFinger(SDL_TouchID device, SDL_FingerID finger) const {
    for (int id = 0; id < kMaxFingers; ++id) {
        const Finger& f = fingers_[static_cast<std::size_t>(id)];
        if (f.down && f.device == device && f.finger == finger) {
            return id;
        }
    }
    return std::nullopt;
}

// Clearing the flags also makes Handle ignore the button or finger releases that arrive later for
// these pointers. A finger still on the screen counts again only after it lands anew. Pointer 0 is
// canceled once at most, since the mouse and a finger cannot both hold it.
void SdlInput::CancelPointers() {
    if (mouseDown_) {
        mouseDown_ = false;
        input_.PointerCancel(0);
    }
    for (int id = 0; id < kMaxFingers; ++id) {
        Finger& finger = fingers_[static_cast<std::size_t>(id)];
        if (finger.down) {
            finger.down = false;
            input_.PointerCancel(id);
        }
    }
}

SdlInput::Notice SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Notice::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return Notice::Quit;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return Notice::FocusGained;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The release may happen where this window does not hear of it, which would
                    // leave the pointer held.
                    CancelPointers();
                    return Notice::FocusLost;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    CancelPointers();
                    return Notice::Minimized;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return Notice::Restored;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Notice::Resized;
                default:
                    return Notice::None;
            }
        case SDL_MOUSEBUTTONDOWN:
            // While a finger holds pointer 0 the press is dropped; mouseDown_ then stays false, so
            // the matching release is dropped as well.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !PointerTaken(0)) {
                mouseDown_ = true;
                input_.PointerDown(0, MousePoint(event.button.x, event.button.y));
            }
            return Notice::None;
        case SDL_MOUSEMOTION:
            // A finger on pointer 0 owns it; otherwise the mouse moves it, pressed or not, so the
            // pointer's position is always the mouse's.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !fingers_[0].down) {
                input_.PointerMove(0, MousePoint(event.motion.x, event.motion.y));
            }
            return Notice::None;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseDown_) {
                mouseDown_ = false;
                input_.PointerUp(0, MousePoint(event.button.x, event.button.y));
            }
            return Notice::None;
        case SDL_FINGERDOWN: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            // A finger that is already tracked keeps its number and must not take a second one.
            if (touch.touchId == SDL_MOUSE_TOUCHID || FindFinger(touch.touchId, touch.fingerId)) {
                return Notice::None;
            }
            // If fingers hold 0 and 1 and the first lifts, the next to land becomes 0. While the
            // mouse holds 0, the first finger becomes 1. When all numbers are taken the finger is
            // ignored, and its later motion and release find no slot.
            for (int id = 0; id < kMaxFingers; ++id) {
                if (!PointerTaken(id)) {
                    fingers_[static_cast<std::size_t>(id)] = {touch.touchId, touch.fingerId, true};
                    input_.PointerDown(id, TouchPoint(touch.x, touch.y));
                    break;
                }
            }
            return Notice::None;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            const std::optional<int> id = FindFinger(touch.touchId, touch.fingerId);
            if (touch.touchId == SDL_MOUSE_TOUCHID || !id) {
                return Notice::None;
            }
            if (event.type == SDL_FINGERMOTION) {
                input_.PointerMove(*id, TouchPoint(touch.x, touch.y));
            } else {
                fingers_[static_cast<std::size_t>(*id)].down = false;
                input_.PointerUp(*id, TouchPoint(touch.x, touch.y));
            }
            return Notice::None;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Presses that SDL marks as repeats are skipped, so holding a key queues a single
            // KeyDown.
            if (const auto key = KeyFor(event.key.keysym.sym)) {
                if (event.type == SDL_KEYUP) {
                    input_.KeyUp(*key);
                } else if (event.key.repeat == 0) {
                    input_.KeyDown(*key);
                }
            }
            return Notice::None;
        default:
            return Notice::None;
    }
}

}  // namespace input

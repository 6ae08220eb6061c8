#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace input {

// What game code reads about pointers and keys in the current frame.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    // Button 0 is pointer 0; other buttons are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static engine::Vector2 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or pointer held, or newly pressed in this frame.
    static bool anyKey();
    static bool anyKeyDown();
};

}  // namespace input

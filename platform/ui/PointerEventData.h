#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace ui {

class Graphic;

// What the event system knows about one pointer while it is down.
struct PointerEventData {
    int pointerId = 0;
    engine::Vector2 position;
    engine::Vector2 delta;
    engine::Vector2 pressPosition;
    // The topmost graphic under the pointer in this frame, and its object.
    engine::Handle<Graphic> hitGraphic;
    engine::Handle<engine::GameObject> pointerEnter;
    // The object that took the press (its down handler, or the click handler above the hit).
    engine::Handle<engine::GameObject> pointerPress;
    engine::Handle<engine::GameObject> rawPointerPress;
    // The drag handler found at the press, and whether the drag has begun.
    engine::Handle<engine::GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

}  // namespace ui

/*
 * Collects pointer and key events in one queue and turns them into per-frame state. The producer
 * methods only append; OnFrame drops the pointers that have ended, clears the marks that last one
 * frame, then replays the queue in arrival order through the two Apply overloads. Readers see just
 * the applied state, so an event queued after OnFrame shows up in the next frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/engine/EngineLocal.h"

namespace input {

InputSystem& InputSystem::Instance() {
    return engine::EngineLocal<InputSystem>::Get();
}

void InputSystem::PointerDown(int pointerId, engine::Vector2 position) {
    queue_.emplace_back(PointerEvent{PointerEvent::Down, pointerId, position});
}
void InputSystem::PointerMove(int pointerId, engine::Vector2 position) {
    queue_.emplace_back(PointerEvent{PointerEvent::Move, pointerId, position});
}
void InputSystem::PointerUp(int pointerId, engine::Vector2 position) {
    queue_.emplace_back(PointerEvent{PointerEvent::Up, pointerId, position});
}
void InputSystem::PointerCancel(int pointerId) {
    // The position is left empty because Apply does not read it for a Cancel.
    queue_.emplace_back(PointerEvent{PointerEvent::Cancel, pointerId, {}});
}
void InputSystem::KeyDown(KeyCode key) {
    queue_.emplace_back(KeyEvent{key, true});
}
void InputSystem::KeyUp(KeyCode key) {
    queue_.emplace_back(KeyEvent{key, false});
}

// The result points into touches_, so do not keep it: a new press or the next OnFrame can move or
// remove the element.
const Touch* InputSystem::FindPointer(int pointerId) const {
    for (const Touch& touch : touches_) {
        if (touch.fingerId == pointerId) {
            return &touch;
        }
    }
    return nullptr;
}

Touch* InputSystem::Find(int pointerId) {
    return const_cast<Touch*>(static_cast<const InputSystem*>(this)->FindPointer(pointerId));
}

bool InputSystem::anyKeyDown() const {
    return !down_.empty() || std::any_of(touches_.begin(), touches_.end(),
                                         [](const Touch& t) { return t.pressedThisFrame; });
}

void InputSystem::OnFrame() {
    // Pointers that ended in the last frame go only now, so readers had the rest of that frame to
    // see the end.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // This reset must come before the replay, which sets the same fields again for the new frame.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.pressedThisFrame = touch.releasedThisFrame = false;
    }
    down_.clear();
    up_.clear();
    // The queue is emptied before the replay; clear() is needed because a moved-from vector has no
    // guaranteed content.
    auto queued = std::move(queue_);
    queue_.clear();
    for (const Queued& event : queued) {
        std::visit([this](const auto& e) { Apply(e); }, event);
    }
}

void InputSystem::Apply(const PointerEvent& event) {
    Touch* touch = Find(event.pointerId);
    switch (event.kind) {
        case PointerEvent::Down:
            if (touch == nullptr || touch->phase == TouchPhase::Ended) {
                touches_.push_back(
                    Touch{event.pointerId, event.position, {}, TouchPhase::Began, true, false});
                lastPosition_ = event.position;
            }
            break;
        case PointerEvent::Move:
            if (touch != nullptr && touch->phase != TouchPhase::Ended) {
                // Moves within a frame add up: going from x 10 to 14 and then to 20 gives 4 + 6 =
                // 10.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // Began is kept, so a press that also moves in its first frame still reads as a
                // press.
                if (touch->phase == TouchPhase::Stationary) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            // Set even when no such pointer is down, which lets a hovering mouse report its
            // position.
            lastPosition_ = event.position;
            break;
        case PointerEvent::Up:
            if (touch != nullptr && touch->phase != TouchPhase::Ended) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
                touch->releasedThisFrame = true;
                lastPosition_ = event.position;
            }
            break;
        case PointerEvent::Cancel:
            if (touch != nullptr) {
                touch->phase = TouchPhase::Canceled;
                touch->releasedThisFrame = true;
            }
            break;
    }
}

void InputSystem::Apply(const KeyEvent& event) {
    if (event.down) {
        // Only the first press of a held key counts as newly down; repeats find it in held_
        // already.
        if (held_.insert(event.key).second) {
            down_.insert(event.key);
        }
    } else if (held_.erase(event.key) > 0) {
        // Releasing a key that was not held leaves no mark. A press and release in one frame leave
        // the key in both down_ and up_, but not in held_.
        up_.insert(event.key);
    }
}

}  // namespace input

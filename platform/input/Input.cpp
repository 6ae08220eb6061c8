/*
 * Answers game code's questions about pointers and keys by passing each one to the running
 * engine's InputSystem, and keeps no state of its own. The mouse queries look up pointer 0 in the
 * list of touches, so a finger that holds that number reads as the left button too.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace input {

namespace {
const Touch* Mouse() {
    return InputSystem::Instance().FindPointer(0);
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(InputSystem::Instance().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Instance().touches();
    // An index out of range gives a default Touch, which reads as pointer 0 in phase Began, so
    // check touchCount() first.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    const Touch* mouse = button == 0 ? Mouse() : nullptr;
    // A released pointer stays listed for the rest of its frame, so its phase must be checked too.
    return mouse != nullptr && mouse->phase != TouchPhase::Ended &&
           mouse->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* mouse = button == 0 ? Mouse() : nullptr;
    return mouse != nullptr && mouse->pressedThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* mouse = button == 0 ? Mouse() : nullptr;
    return mouse != nullptr && mouse->releasedThisFrame;
}

engine::Vector2 Input::mousePosition() {
    const Touch* mouse = Mouse();
    // Without a pointer 0, this is where the last applied event left the pointer, such as a
    // hovering mouse.
    return mouse != nullptr ? mouse->position : InputSystem::Instance().lastPointerPosition();
}

bool Input::GetKey(KeyCode key) {
    return InputSystem::Instance().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Instance().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Instance().GetKeyUp(key);
}
bool Input::anyKey() {
    return InputSystem::Instance().anyKey();
}
bool Input::anyKeyDown() {
    return InputSystem::Instance().anyKeyDown();
}

}  // namespace input

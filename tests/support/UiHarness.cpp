/*
 * Turns object paths into scripted input and into readings of the canvas. Tap checks its target
 * step by step and then hands the target's screen centre to TapAt; the input methods change the
 * one shared InputSystem and advance the game through the frame runner. A pointer or key left down
 * there therefore carries over into the next call. The path is looked up again on each call, so no
 * object pointer is kept between frames.
 */
#include "tests/support/UiHarness.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PressPoint.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"

namespace support {

// The runner must hold a callable: invoking an empty std::function throws std::bad_function_call
// at the first frame.
UiHarness::UiHarness(std::function<void(int)> runFrames) : runFrames_(std::move(runFrames)) {}

engine::GameObject* UiHarness::Find(std::string_view path) {
    return engine::GameObject::FindAtPath(path);
}

::testing::AssertionResult UiHarness::Tap(std::string_view path) {
    // Tap never looks at the effect of its press, so without this check a tap that no input module
    // handles would still count as a success.
    const ui::EventSystem* system = ui::EventSystem::current();
    if (system == nullptr || system->inputModule() == nullptr ||
        !system->inputModule()->isActiveAndEnabled()) {
        return ::testing::AssertionFailure() << "no event system is on to tap " << path;
    }
    engine::GameObject* object = Find(path);
    if (object == nullptr) {
        return ::testing::AssertionFailure() << "nothing at " << path;
    }
    if (!object->activeInHierarchy()) {
        return ::testing::AssertionFailure() << path << " is not active";
    }
    const ui::Selectable* control = object->GetComponent<ui::Selectable>();
    if (control == nullptr || !control->isActiveAndEnabled() || !control->IsInteractable()) {
        return ::testing::AssertionFailure() << path << " is not an interactable control";
    }
    const ui::RectTransform* rect = ui::RectTransform::Of(*object);
    if (rect == nullptr) {
        return ::testing::AssertionFailure() << path << " is not on a canvas";
    }
    // Success means that the press and release were sent; a control covered at its centre still
    // gets this result.
    TapAt(ui::RectTransformUtility::ScreenCenter(*rect));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiHarness::Tappable(std::string_view path) {
    engine::GameObject* object = Find(path);
    if (object == nullptr || !object->activeInHierarchy()) {
        return ::testing::AssertionFailure() << path << " is not shown";
    }
    const ui::Selectable* control = object->GetComponent<ui::Selectable>();
    if (control == nullptr || !control->isActiveAndEnabled() || !control->IsInteractable()) {
        return ::testing::AssertionFailure() << path << " is not an interactable control";
    }
    // Some free point is enough here, while Tap aims only at the centre, so a control with a
    // covered centre can pass this and still not receive a Tap.
    if (!ui::FindPressPoint(*object)) {
        return ::testing::AssertionFailure() << path << " is off the screen or covered";
    }
    return ::testing::AssertionSuccess();
}

void UiHarness::TapAt(engine::Vector2 screenPoint) {
    auto& input = input::InputSystem::Instance();
    input.PointerDown(0, screenPoint);
    // The frame in between keeps press and release apart, and the one after the release lets the
    // game react before the caller checks the outcome.
    runFrames_(1);
    input.PointerUp(0, screenPoint);
    runFrames_(1);
}

void UiHarness::PressBack() {
    auto& input = input::InputSystem::Instance();
    input.KeyDown(input::KeyCode::Escape);
    runFrames_(1);
    input.KeyUp(input::KeyCode::Escape);
    runFrames_(1);
}

void UiHarness::HoldPointer(bool held) {
    auto& input = input::InputSystem::Instance();
    // The centre is worked out anew on each call, for example (640, 360) on a 1280 x 720 screen.
    // Pointer 0 is also the one TapAt uses, so let go of a hold before tapping.
    const engine::Vector2 centre{static_cast<float>(device::Screen::width()) * 0.5f,
                                 static_cast<float>(device::Screen::height()) * 0.5f};
    if (held) {
        input.PointerDown(0, centre);
    } else {
        input.PointerUp(0, centre);
    }
    runFrames_(1);
}

std::string UiHarness::TextAt(std::string_view path) {
    engine::GameObject* object = Find(path);
    const ui::Text* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr;
    if (text == nullptr) {
        // This marks the test as failed but lets it run on, with an empty string as the text.
        ADD_FAILURE() << "no text at " << path;
        return {};
    }
    return text->text();
}

bool UiHarness::IsActive(std::string_view path) {
    const engine::GameObject* object = Find(path);
    // A missing object also gives false, so false alone does not prove that the path exists.
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace support

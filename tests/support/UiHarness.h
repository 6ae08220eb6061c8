#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace support {

// Drives the canvas the way a player does: scripted pointer presses and releases and the back
// key go through the real input, event system and hit testing. Frames run through the
// fixture's own frame runner.
class UiHarness {
public:
    explicit UiHarness(std::function<void(int)> runFrames);

    // Taps the centre of the object at `path` (a root name, then child names): a press in one
    // frame and a release in the next. Refuses, with the reason, when no event system is on,
    // the object is not active in the hierarchy or its control is not interactable.
    ::testing::AssertionResult Tap(std::string_view path);
    // Whether a press can reach the control at `path`: the checks of `Tap`, and some point of
    // it on the screen that nothing covers. Runs no frame.
    static ::testing::AssertionResult Tappable(std::string_view path);
    // A press and release at a screen point, whatever is there.
    void TapAt(engine::Vector2 screenPoint);
    void PressBack();
    // Holds the primary pointer down at the screen's centre, or lets it go; runs one frame.
    void HoldPointer(bool held);

    // The text of the Text component on the object at `path`; a test failure when none.
    std::string TextAt(std::string_view path);
    bool IsActive(std::string_view path);
    // The object at a path, inactive ones included; null when there is none.
    static engine::GameObject* Find(std::string_view path);

private:
    std::function<void(int)> runFrames_;
};

}  // namespace support

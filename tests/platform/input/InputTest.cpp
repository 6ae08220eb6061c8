/*
 * Follows pointer and key events from the InputSystem singleton to the static queries of Input.
 * Events are queued as they arrive and take effect when RunFrames advances a frame, so each check
 * comes after a frame step.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using input::Input;
using input::InputSystem;
using input::KeyCode;
using input::TouchPhase;

class InputTest : public testing_support::EngineFixture {};

TEST_F(InputTest, APointerGoesThroughItsPhasesOneFrameAtATime) {
    auto& system = InputSystem::Instance();
    system.PointerDown(0, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "queued input waits for the next frame";
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyKeyDown());

    // With no new event the touch stays but its press edge expires: held is still true, down is
    // not.
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    system.PointerMove(0, {15, 30});
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: {15, 30} - {10, 20} = {5, 10}.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{5, 10}));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{15, 30}));

    system.PointerUp(0, {15, 30});
    RunFrames(1);
    // An ended touch stays listed for one frame so that its release can be read, and is dropped on
    // the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
    auto& system = InputSystem::Instance();
    system.PointerDown(3, {1, 1});
    system.PointerUp(3, {1, 1});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // A touch has a single phase, which cannot show both events, so the two flags carry them.
    EXPECT_TRUE(Input::GetTouch(0).pressedThisFrame);
    EXPECT_TRUE(Input::GetTouch(0).releasedThisFrame);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "pointer 3 is not the mouse";
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
    auto& system = InputSystem::Instance();
    system.KeyDown(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    system.KeyUp(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ANewEngineStartsWithoutInput) {
    InputSystem::Instance().PointerDown(0, {1, 1});
    InputSystem::Instance().KeyDown(KeyCode::Space);
    RunFrames(1);
    // The pointer and key are still held here. Restart has to clear them from the singleton, and
    // the frame after it would bring out anything left in the queue.
    Restart();
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

}  // namespace

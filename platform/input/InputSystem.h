#pragma once

#include <set>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace input {

// The pointer and key state of the running engine. Whoever produces input (the window, a test,
// an autoplay script) queues events here; they take effect together at the start of the next
// frame, in the engine's input phase, so every reader in a frame sees the same state.
// Pointer 0 is also the mouse's left button.
class InputSystem {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;

    explicit InputSystem(engine::Engine&) {}
    // The system of the running engine, made on first use; a new engine starts without input.
    static InputSystem& Instance();

    void PointerDown(int pointerId, engine::Vector2 position);
    void PointerMove(int pointerId, engine::Vector2 position);
    void PointerUp(int pointerId, engine::Vector2 position);
    // Ends a pointer without a release (a touch taken over by the system).
    void PointerCancel(int pointerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindPointer(int pointerId) const;
    bool GetKey(KeyCode key) const { return held_.contains(key); }
    bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
    bool GetKeyUp(KeyCode key) const { return up_.contains(key); }
    bool anyKey() const { return !held_.empty() || !touches_.empty(); }
    bool anyKeyDown() const;
    engine::Vector2 lastPointerPosition() const { return lastPosition_; }

    // Applies the queued events; the engine's input phase calls it once per frame.
    void OnFrame();

private:
    struct PointerEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int pointerId;
        engine::Vector2 position;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    using Queued = std::variant<PointerEvent, KeyEvent>;

    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);
    Touch* Find(int pointerId);

    std::vector<Queued> queue_;
    std::vector<Touch> touches_;
    std::set<KeyCode> held_, down_, up_;
    engine::Vector2 lastPosition_;
};

}  // namespace input

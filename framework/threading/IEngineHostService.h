#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/ICoreService.h"
#include "framework/utility/Event.h"
#include "platform/engine/Routine.h"

namespace framework {

// The framework's link to the engine's frame loop: per-frame, late-frame, pause, focus, quit and
// disable events, routines that wait across frames, and delayed calls.
class IEngineHostService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.EngineHost.IEngineHostService";

    // Identifies one delayed call; 0 is never returned for a call that was scheduled.
    using InvokeHandle = std::uint64_t;

    virtual Event<>& FrameUpdate() = 0;
    virtual Event<>& LateFrameUpdate() = 0;
    virtual Event<bool>& ApplicationPause() = 0;
    virtual Event<bool>& ApplicationFocus() = 0;
    virtual Event<>& ApplicationQuit() = 0;
    virtual Event<>& Disable() = 0;

    // `seconds` of real time (InvokeAfterRealtime) or game time (InvokeAfter), and at least one
    // frame; a call of 0 seconds or less runs on the next frame.
    virtual InvokeHandle InvokeAfterRealtime(float seconds, std::function<void()> callback) = 0;
    virtual InvokeHandle InvokeAfter(float seconds, std::function<void()> callback) = 0;
    virtual void CancelInvokeAfter(InvokeHandle handle) = 0;

    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    // `completion` runs when the routine has run to its end, never when it was stopped.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine,
                                               std::function<void()> completion) = 0;
    virtual void StopRoutine(engine::RoutineHandle handle) = 0;
};

}  // namespace framework

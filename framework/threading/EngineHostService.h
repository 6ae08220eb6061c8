/*
 * Declares the service through which the framework reaches the engine's frame loop. Whether
 * behaviour_ is set decides where calls go: with a host they reach its component, without one
 * events fall back to detached_ and starting or scheduling yields an empty handle or 0.
 * invokeAfterCallbackMap_ links the numbers given to callers with the routines behind them.
 */
#pragma once

#include <map>

#include "framework/core/CoreService.h"
#include "framework/threading/EngineHostComponent.h"
#include "framework/threading/IEngineHostService.h"
#include "platform/engine/Object.h"

namespace framework {

// Owns one object kept across scene loads whose component carries the engine's callbacks.
class EngineHostService : public CoreService, public IEngineHostService {
public:
    static constexpr const char* FullName = "Tessaron.EngineHost.EngineHostService";
    static constexpr const char* HostObjectName = "EngineHost";

    // Callbacks queued before the host exists run now.
    EngineHostService();

    Event<>& FrameUpdate() override;
    Event<>& LateFrameUpdate() override;
    Event<bool>& ApplicationPause() override;
    Event<bool>& ApplicationFocus() override;
    Event<>& ApplicationQuit() override;
    Event<>& Disable() override;

    InvokeHandle InvokeAfterRealtime(float seconds, std::function<void()> callback) override;
    InvokeHandle InvokeAfter(float seconds, std::function<void()> callback) override;
    void CancelInvokeAfter(InvokeHandle handle) override;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    engine::RoutineHandle StartRoutine(engine::Routine routine,
                                       std::function<void()> completion) override;
    void StopRoutine(engine::RoutineHandle handle) override;

    // Null while there is no host.
    EngineHostComponent* Behaviour() const { return behaviour_.get(); }

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    InvokeHandle Schedule(float seconds, bool realtime, std::function<void()> callback);
    // Takes the id so that a finished wait can remove its own map entry.
    engine::Routine WaitThenCall(float seconds, bool realtime, InvokeHandle id,
                                 std::function<void()> callback);

    // Set by InitializeService and reset by DeinitializeService.
    engine::Handle<EngineHostComponent> behaviour_;
    // Holds the delayed calls still waiting; CancelInvokeAfter looks up the routine to stop here.
    std::map<InvokeHandle, engine::RoutineHandle> invokeAfterCallbackMap_;
    // Starts at 1 because 0 means that nothing was scheduled.
    InvokeHandle nextInvokeHandle_ = 1;
    // Subscriptions made while there is no host object land here and never fire.
    EngineHostEvents detached_;
};

}  // namespace framework

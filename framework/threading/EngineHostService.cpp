/*
 * Connects the framework to the engine through one component on a persistent host object.
 * InitializeService creates that object and DeinitializeService destroys it; in between, events,
 * routines and delayed calls go through behaviour_, and outside that span events come from
 * detached_ and nothing can be started. A delayed call is a routine that Schedule starts and
 * records under a numeric handle; the record goes when the call comes due or is cancelled.
 */
#include "framework/threading/EngineHostService.h"

#include "framework/logging/Log.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace framework {

EngineHostService::EngineHostService() {
    // Also marks the queue as dispatched, so ExecuteOnMainThread no longer warns.
    ThreadUtility::InvokeAwaitingCallbacks();
}

void EngineHostService::InitializeService() {
    engine::GameObject* host = engine::GameObject::Create(HostObjectName);
    behaviour_ = host->AddComponent<EngineHostComponent>();
    engine::KeepAcrossLoads(host);
}

// Delayed calls still waiting are dropped without running. The handle numbering is not reset, so
// an old handle cannot match a call scheduled after another initialization.
void EngineHostService::DeinitializeService() {
    if (EngineHostComponent* behaviour = behaviour_.get()) {
        behaviour->StopAllRoutines();
        engine::Destroy(&behaviour->gameObject());
    }
    invokeAfterCallbackMap_.clear();
    behaviour_.reset();
}

// The reference belongs to the current component or to detached_, so fetch it again after
// initialization: earlier subscriptions are not carried over.
Event<>& EngineHostService::FrameUpdate() {
    return behaviour_ ? behaviour_->UpdateEvent : detached_.UpdateEvent;
}

Event<>& EngineHostService::LateFrameUpdate() {
    return behaviour_ ? behaviour_->LateUpdateEvent : detached_.LateUpdateEvent;
}

Event<bool>& EngineHostService::ApplicationPause() {
    return behaviour_ ? behaviour_->ApplicationPauseEvent : detached_.ApplicationPauseEvent;
}

Event<bool>& EngineHostService::ApplicationFocus() {
    return behaviour_ ? behaviour_->ApplicationFocusEvent : detached_.ApplicationFocusEvent;
}

Event<>& EngineHostService::ApplicationQuit() {
    return behaviour_ ? behaviour_->ApplicationQuitEvent : detached_.ApplicationQuitEvent;
}

Event<>& EngineHostService::Disable() {
    return behaviour_ ? behaviour_->DisableEvent : detached_.DisableEvent;
}

IEngineHostService::InvokeHandle EngineHostService::InvokeAfterRealtime(
    float seconds, std::function<void()> callback) {
    return Schedule(seconds, true, std::move(callback));
}

IEngineHostService::InvokeHandle EngineHostService::InvokeAfter(float seconds,
                                                                std::function<void()> callback) {
    return Schedule(seconds, false, std::move(callback));
}

IEngineHostService::InvokeHandle EngineHostService::Schedule(float seconds, bool realtime,
                                                             std::function<void()> callback) {
    EngineHostComponent* behaviour = behaviour_.get();
    // The caller sees a refused call by its handle of 0.
    if (behaviour == nullptr || !callback) {
        return 0;
    }
    InvokeHandle id = nextInvokeHandle_++;
    engine::RoutineHandle routine =
        behaviour->StartRoutine(WaitThenCall(seconds, realtime, id, std::move(callback)));
    if (!routine.empty()) {
        invokeAfterCallbackMap_[id] = routine;
    }
    return id;
}

engine::Routine EngineHostService::WaitThenCall(float seconds, bool realtime, InvokeHandle id,
                                                std::function<void()> callback) {
    // Progress grows by the frame's share of the wait; dividing only by a positive wait keeps a
    // stopped clock from producing NaN.
    double progress = 0;
    do {
        // Waiting before the test gives even a zero delay one frame, and lets Schedule record the
        // routine before the callback can run.
        co_await engine::NextFrame{};
        if (seconds <= 0) {
            break;
        }
        float frame = realtime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // With 0.5 seconds and frames of 0.2, progress goes 0.4, 0.8, 1.2 and the callback runs on
        // the third frame.
        progress += static_cast<double>(frame) / seconds;
    } while (progress < 1);
    // Removed first, so a callback that cancels its own handle gets the warning in
    // CancelInvokeAfter instead of stopping the routine it runs in.
    invokeAfterCallbackMap_.erase(id);
    callback();
}

// A handle of 0, a call that has run and one already cancelled all end in the warning.
void EngineHostService::CancelInvokeAfter(InvokeHandle handle) {
    auto found = invokeAfterCallbackMap_.find(handle);
    if (found == invokeAfterCallbackMap_.end()) {
        Log::Warning("Could not find delegate. Impossible to cancel invokation.");
        return;
    }
    engine::RoutineHandle routine = found->second;
    invokeAfterCallbackMap_.erase(found);
    if (EngineHostComponent* behaviour = behaviour_.get()) {
        behaviour->StopRoutine(routine);
    }
}

engine::RoutineHandle EngineHostService::StartRoutine(engine::Routine routine) {
    EngineHostComponent* behaviour = behaviour_.get();
    return behaviour ? behaviour->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

namespace {

// Both parameters are taken by value so that they live in the coroutine frame across the wait.
engine::Routine RunThenCall(engine::Routine routine, std::function<void()> completion) {
    co_await std::move(routine);
    if (completion) {
        completion();
    }
}

}  // namespace

engine::RoutineHandle EngineHostService::StartRoutine(engine::Routine routine,
                                                      std::function<void()> completion) {
    return StartRoutine(RunThenCall(std::move(routine), std::move(completion)));
}

void EngineHostService::StopRoutine(engine::RoutineHandle handle) {
    if (EngineHostComponent* behaviour = behaviour_.get()) {
        behaviour->StopRoutine(handle);
    }
}

}  // namespace framework

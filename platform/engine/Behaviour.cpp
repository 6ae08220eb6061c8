/*
 * Keeps a behaviour's enabled and update flags in step with the engine, and starts and stops its
 * routines and delayed calls. Invoke and CallLater both wrap their work in a Delay coroutine and
 * go through StartRoutine, so the one list routines_ tracks them all, with a flag marking the
 * Invoke entries. The stopping methods first empty that list or gather the matching handles, so
 * that a ForgetRoutine call during a stop cannot disturb their loops.
 */
#include "platform/engine/Behaviour.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// The parameters are taken by value because a coroutine keeps its own copies in its frame;
// references could dangle once the caller returned.
Routine Delay(float seconds, TimeKind kind, std::function<void()> callback) {
    if (kind == TimeKind::Game) {
        co_await WaitSeconds{seconds};
    } else {
        co_await WaitRealSeconds{seconds};
    }
    callback();
}

}  // namespace

Behaviour::~Behaviour() {
    // TryCurrent, unlike the Current used elsewhere, lets a behaviour be destroyed when no engine
    // exists.
    if (Engine* engine = Engine::TryCurrent(); engine != nullptr && !routines_.empty()) {
        auto entries = std::move(routines_);
        routines_.clear();
        for (auto& entry : entries) {
            engine->routines().Stop(entry.handle);
        }
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag is stored even when the engine is not told. Before Awake, or under an inactive
    // object, only this wish is recorded and no hook is requested from here.
    enabled_ = enabled;
    if (!awoken_ || !gameObject().activeInHierarchy()) {
        return;
    }
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.Enable(*this);
    } else {
        engine.Disable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    // Checking enabledCalled_ as well means the answer stays false while OnEnable has not run,
    // even if the flag and the hierarchy already say yes.
    return enabled_ && enabledCalled_ && gameObject().activeInHierarchy();
}

void Behaviour::SetReceivesUpdates(bool receives) {
    if (receivesUpdates_ == receives) {
        return;
    }
    receivesUpdates_ = receives;
    Engine& engine = Engine::Current();
    if (!receives) {
        // Switching off unregisters at any stage, but switching on registers only after OnEnable
        // and Start; before that, just the flag changes.
        engine.Unregister(*this);
    } else if (enabledCalled_ && started_) {
        engine.Register(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    // A component awaiting destruction is refused too, with the same message about an inactive
    // object.
    if (!gameObject().activeInHierarchy() || pendingDestroy_) {
        Console::LogError("Routine '" + name + "' could not start: the object '" +
                              gameObject().name() + "' is inactive",
                          this);
        return {};
    }
    auto& scheduler = Engine::Current().routines();
    // Registered before it runs, so a routine that ends at once is forgotten again at once.
    routines_.push_back(RoutineEntry{RoutineHandle{}, std::move(name), false});
    std::size_t index = routines_.size() - 1;
    RoutineHandle handle = scheduler.Start(std::move(routine), this);
    // A routine may already be over when Start returns. Its entry still holds an empty handle, so
    // a search for the real one would not find it; the entry is removed by position instead.
    if (!scheduler.IsRunning(handle)) {
        routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(index));
        return handle;
    }
    routines_[index].handle = handle;
    return handle;
}

void Behaviour::ForgetRoutine(const RoutineHandle& handle) {
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](const RoutineEntry& entry) { return entry.handle == handle; });
    if (it != routines_.end()) {
        routines_.erase(it);
    }
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->routines().Stop(handle);
    }
    // The caller's handle is emptied even when there is no engine to stop the routine.
    handle = {};
}

void Behaviour::StopRoutine(std::string_view name) {
    std::vector<RoutineHandle> matching;
    for (const auto& entry : routines_) {
        // Calls made by Invoke are skipped even if their method name matches; CancelInvoke handles
        // those.
        if (!entry.invoke && entry.name == name) {
            matching.push_back(entry.handle);
        }
    }
    for (auto& handle : matching) {
        Engine::Current().routines().Stop(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (routines_.empty()) {
        return;
    }
    // This covers Invoke and CallLater work as well, since both live in the same list.
    auto entries = std::move(routines_);
    routines_.clear();
    Engine& engine = Engine::Current();
    for (auto& entry : entries) {
        engine.routines().Stop(entry.handle);
    }
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    const WiredMethod* target = info() != nullptr ? info()->FindMethod(method) : nullptr;
    if (target == nullptr) {
        Console::LogError("Invoke: '" + std::string(method) + "' is not a registered method of " +
                              (info() != nullptr ? info()->name : std::string("this type")),
                          this);
        return;
    }
    // Copied so that the waiting closure owns its callable. The call passes a default
    // PersistentArgument, so a method registered with a parameter throws LoadError if that default
    // does not hold a type it accepts.
    WiredMethod call = *target;
    RoutineHandle handle = StartRoutine(
        Delay(seconds, TimeKind::Game, [this, call] { call(*this, PersistentArgument{}); }),
        std::string(method));
    if (!handle.empty()) {
        // StartRoutine has no parameter for the invoke mark, so the new entry is found again by
        // its handle. After a refused start the handle is empty and nothing is marked.
        for (auto& entry : routines_) {
            if (entry.handle == handle) {
                entry.invoke = true;
            }
        }
    }
}

void Behaviour::CancelInvoke(std::string_view method) {
    std::vector<RoutineHandle> matching;
    for (const auto& entry : routines_) {
        if (entry.invoke && entry.name == method) {
            matching.push_back(entry.handle);
        }
    }
    for (auto& handle : matching) {
        Engine::Current().routines().Stop(handle);
    }
}

void Behaviour::CancelInvoke() {
    std::vector<RoutineHandle> matching;
    for (const auto& entry : routines_) {
        if (entry.invoke) {
            matching.push_back(entry.handle);
        }
    }
    for (auto& handle : matching) {
        Engine::Current().routines().Stop(handle);
    }
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const RoutineEntry& entry) {
        return entry.invoke && entry.name == method;
    });
}

RoutineHandle Behaviour::CallLater(float seconds, std::function<void()> callback, TimeKind kind) {
    // On an inactive object StartRoutine refuses the routine, so the callback is dropped and the
    // handle is empty.
    return StartRoutine(Delay(seconds, kind, std::move(callback)));
}

}  // namespace engine

/*
 * Runs coroutines across frames. Start puts a routine in a task slot and resumes it until its
 * first wait, where the awaiter calls Park to file the coroutine handle in the list or heap for
 * that kind of wait. BeginFrame sets the clock and frame number that later waits are stamped with,
 * and the two resume phases then take entries out and pass them to Resume. Slots are reused, so
 * handles and parked entries carry a generation number that exposes them as stale.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr && engine->routines().IsRunning(*this);
}

// A predicate that already holds, or an empty one, lets the routine continue without suspending.
// The other kinds always suspend.
bool Routine::WaitAwaiter::await_ready() const {
    switch (kind) {
        case Kind::Until:
            return !predicate || predicate();
        case Kind::While:
            return !predicate || !predicate();
        default:
            return false;
    }
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    promise->location.scheduler->Park(promise->location, kind, seconds, std::move(predicate),
                                      handle);
}

// The child inherits the parent's location, so its waits are parked under the same slot and a stop
// covers the whole chain. Returning the child's handle starts it at once; its final awaiter later
// continues the parent.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.location = parent.promise().location;
    promise.continuation = parent;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    if (!child) {
        return;
    }
    // The exception is copied out first because the promise holding it dies with the frame.
    // Clearing child then keeps the destructor from destroying the frame twice.
    auto exception = child.promise().exception;
    child.destroy();
    child = {};
    if (exception) {
        std::rethrow_exception(exception);
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle top = routine.Release();
    if (!top) {
        return {};
    }
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(tasks_.size());
        tasks_.emplace_back();
    }
    Task& task = tasks_[slot];
    task.top = top;
    task.owner = owner;
    task.running = true;
    task.executing = false;
    task.stopRequested = false;
    // The location must be set before the first resume, since a wait reached there parks through
    // it.
    top.promise().location = {this, slot, task.generation};
    RoutineHandle handle{slot, task.generation};
    // A routine that ends without waiting is finished inside this call, so the returned handle may
    // already be stale.
    Resume(Parked{slot, task.generation, top});
    return handle;
}

// An empty handle fails the size check because kNone is the largest slot number. A routine with a
// pending stop already counts as not running.
bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return handle.slot < tasks_.size() && tasks_[handle.slot].generation == handle.generation &&
           tasks_[handle.slot].running && !tasks_[handle.slot].stopRequested;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Task& task = tasks_[handle.slot];
    // A coroutine frame cannot be destroyed while it is executing, so the stop is only noted and
    // Resume acts on it after the routine suspends.
    if (task.executing) {
        task.stopRequested = true;
        return;
    }
    Destroy(handle.slot);
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
        if (tasks_[slot].running) {
            if (tasks_[slot].executing) {
                tasks_[slot].stopRequested = true;
            } else {
                Destroy(slot);
            }
        }
    }
}

void RoutineScheduler::Park(const Routine::Location& at, Routine::WaitAwaiter::Kind kind,
                            float seconds, std::function<bool()> predicate,
                            std::coroutine_handle<> handle) {
    using Kind = Routine::WaitAwaiter::Kind;
    Parked parked{at.slot, at.generation, handle};
    switch (kind) {
        case Kind::NextFrame:
            nextFrame_.push_back(parked);
            break;
        case Kind::EndOfFrame:
            endOfFrame_.push_back(parked);
            break;
        case Kind::GameSeconds:
            // The wake time counts from the frame's clock, not from the moment of the call: 0.5
            // seconds parked at game time 10.0 wakes at 10.5. The sequence number keeps equal wake
            // times in parking order.
            gameTimed_.push_back(Timed{gameNow_ + seconds, sequence_++, frame_, parked});
            std::push_heap(gameTimed_.begin(), gameTimed_.end(), TimedLater{});
            break;
        case Kind::RealSeconds:
            realTimed_.push_back(Timed{realNow_ + seconds, sequence_++, frame_, parked});
            std::push_heap(realTimed_.begin(), realTimed_.end(), TimedLater{});
            break;
        case Kind::Until:
        case Kind::While:
            predicates_.push_back(
                Predicate{parked, std::move(predicate), kind == Kind::Until, frame_});
            break;
    }
}

// Stopping a routine leaves its parked entries where they are; this check drops them when their
// turn comes.
bool RoutineScheduler::Valid(const Parked& parked) const {
    const Task& task = tasks_[parked.slot];
    return task.generation == parked.generation && task.running;
}

void RoutineScheduler::Resume(const Parked& parked) {
    if (!Valid(parked)) {
        return;
    }
    tasks_[parked.slot].executing = true;
    parked.handle.resume();
    // The task is looked up again because the routine may have started others, and growing tasks_
    // moves its elements.
    Task& task = tasks_[parked.slot];
    task.executing = false;
    // The resumed handle may belong to a nested child, so completion is judged by the outermost
    // routine.
    if (task.top.done()) {
        Finish(parked.slot);
    } else if (task.stopRequested) {
        Destroy(parked.slot);
    }
}

// Only an exception that escaped the outermost routine gets here; it is logged and goes no
// further.
void RoutineScheduler::Finish(std::uint32_t slot) {
    Task& task = tasks_[slot];
    if (auto exception = task.top.promise().exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            Console::LogError(std::string("Routine ended with an exception: ") + e.what(),
                              task.owner);
        } catch (...) {
            Console::LogError("Routine ended with an unknown exception", task.owner);
        }
    }
    Destroy(slot);
}

void RoutineScheduler::Destroy(std::uint32_t slot) {
    Task& task = tasks_[slot];
    Routine::Handle top = task.top;
    Behaviour* owner = task.owner;
    RoutineHandle handle{slot, task.generation};
    task.top = {};
    task.owner = nullptr;
    task.running = false;
    task.stopRequested = false;
    // Raising the generation makes old handles and parked entries stale before the slot can be
    // reused: a handle for slot 3, generation 0 no longer matches once the slot is at 1.
    ++task.generation;
    free_.push_back(slot);
    if (owner != nullptr) {
        // The owner is a raw pointer used here, so it must still be alive whenever its routine
        // ends or is stopped.
        owner->ForgetRoutine(handle);
    }
    // Destroying the frame may run destructors that start or stop other routines, so the slot
    // is released first.
    top.destroy();
}

void RoutineScheduler::ResumeTimed(std::vector<Timed>& heap, double now, int frame) {
    // Frame times are sums of fractions such as 1/60; a wait due within a microsecond is due.
    constexpr double kTolerance = 1e-6;
    deferred_.clear();
    while (!heap.empty() && heap.front().wake <= now + kTolerance) {
        std::pop_heap(heap.begin(), heap.end(), TimedLater{});
        Timed entry = heap.back();
        heap.pop_back();
        if (entry.frame == frame) {
            // Parked during this very frame: every wait lasts at least until the next one.
            deferred_.push_back(entry);
            continue;
        }
        Resume(entry.parked);
    }
    // Deferred entries go back only after the loop; returned earlier, a due one would be popped
    // again without end. They keep their sequence numbers and thus their order.
    for (const Timed& entry : deferred_) {
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), TimedLater{});
    }
}

void RoutineScheduler::BeginFrame(const TimeState& time) {
    ++frame_;
    gameNow_ = time.time;
    realNow_ = time.unscaledTime;
}

void RoutineScheduler::ResumeAfterUpdate(const TimeState& time) {
    const int frame = frame_;

    // Swapping first means that a routine which waits again is added to the emptied nextFrame_,
    // not to the list being walked.
    resuming_.swap(nextFrame_);
    for (const Parked& parked : resuming_) {
        Resume(parked);
    }
    resuming_.clear();

    ResumeTimed(gameTimed_, time.time, frame);
    ResumeTimed(realTimed_, time.unscaledTime, frame);

    polling_.swap(predicates_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < polling_.size(); ++i) {
        Predicate& entry = polling_[i];
        if (!Valid(entry.parked)) {
            continue;
        }
        // Until resumes on true and While on false. The frame test comes first, so a predicate is
        // not polled in the frame it was parked.
        bool ready = entry.frame != frame && entry.predicate() == entry.resumeWhen;
        if (ready) {
            Resume(entry.parked);
        } else {
            // Waits that stay are shifted down over finished ones, keeping their order: if entry 0
            // resumes, entry 1 moves to place 0.
            if (kept != i) {
                polling_[kept] = std::move(entry);
            }
            ++kept;
        }
    }
    polling_.resize(kept);
    // Keep the older waits first; predicates_ now holds only waits parked during this phase.
    polling_.insert(polling_.end(), std::make_move_iterator(predicates_.begin()),
                    std::make_move_iterator(predicates_.end()));
    predicates_.swap(polling_);
    polling_.clear();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that awaits EndOfFrame again inside this loop lands in the emptied list and waits
    // for the next call.
    resuming_.swap(endOfFrame_);
    for (const Parked& parked : resuming_) {
        Resume(parked);
    }
    resuming_.clear();
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

// Owns every started routine and resumes each at the point of the frame its wait asks for.
// Timed waits sit in heaps, so a routine waiting for seconds costs nothing per frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. `owner` is told when it ends.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    // Safe from inside the routine itself: it is then destroyed at its next wait.
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t runningCount() const { return tasks_.size() - free_.size(); }

    // Before anything of a frame runs: waits parked from here on count from this frame.
    void BeginFrame(const TimeState& time);
    // After the updates: next-frame, timed and predicate waits, in that order.
    void ResumeAfterUpdate(const TimeState& time);
    void ResumeEndOfFrame();
    void StopAll();

    // Called by the awaiters of Routine.h.
    void Park(const Routine::Location& at, Routine::WaitAwaiter::Kind kind, float seconds,
              std::function<bool()> predicate, std::coroutine_handle<> handle);

private:
    struct Task {
        Routine::Handle top;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 0;
        bool running = false;
        bool executing = false;
        bool stopRequested = false;
    };
    struct Parked {
        std::uint32_t slot;
        std::uint32_t generation;
        std::coroutine_handle<> handle;
    };
    struct Timed {
        double wake;
        std::uint64_t sequence;
        int frame;
        Parked parked;
    };
    struct Predicate {
        Parked parked;
        std::function<bool()> predicate;
        bool resumeWhen;
        int frame;
    };
    struct TimedLater {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
        }
    };

    bool Valid(const Parked& parked) const;
    void Resume(const Parked& parked);
    void Finish(std::uint32_t slot);
    void Destroy(std::uint32_t slot);
    void ResumeTimed(std::vector<Timed>& heap, double now, int frame);

    std::vector<Task> tasks_;
    std::vector<std::uint32_t> free_;
    std::vector<Parked> nextFrame_;
    std::vector<Parked> resuming_;
    std::vector<Parked> endOfFrame_;
    std::vector<Timed> gameTimed_;
    std::vector<Timed> realTimed_;
    std::vector<Timed> deferred_;
    std::vector<Predicate> predicates_;
    std::vector<Predicate> polling_;
    std::uint64_t sequence_ = 0;
    int frame_ = 0;
    double gameNow_ = 0;
    double realNow_ = 0;
};

}  // namespace engine

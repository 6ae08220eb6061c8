#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a routine can wait for: `co_await NextFrame{}` and so on.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds;  // game time: stretches with the time scale, stops at scale 0
};
struct WaitRealSeconds {
    float seconds;  // real time: ignores the time scale
};
struct WaitUntil {
    std::function<bool()> predicate;  // polled once a frame, after the updates
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Identifies one started routine; stale once it ends or is stopped.
struct RoutineHandle {
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t slot = kNone;
    std::uint32_t generation = 0;

    bool empty() const { return slot == kNone; }
    // True while the routine has not ended and has not been stopped.
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;
};

// The return type of a function that waits across frames. A routine does nothing until it is
// started on a behaviour or awaited by another routine; awaiting one runs it to its end as part
// of the caller, and an exception inside it reaches the caller at the co_await.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Location {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = RoutineHandle::kNone;
        std::uint32_t generation = 0;
    };

    struct WaitAwaiter {
        enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While };
        promise_type* promise;
        Kind kind;
        float seconds = 0;
        std::function<bool()> predicate;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        ~ChildAwaiter() {
            if (child) {
                child.destroy();
            }
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            auto continuation = self.promise().continuation;
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Location location;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) {
            return {this, WaitAwaiter::Kind::NextFrame, 0, {}};
        }
        WaitAwaiter await_transform(EndOfFrame) {
            return {this, WaitAwaiter::Kind::EndOfFrame, 0, {}};
        }
        WaitAwaiter await_transform(WaitSeconds wait) {
            return {this, WaitAwaiter::Kind::GameSeconds, wait.seconds, {}};
        }
        WaitAwaiter await_transform(WaitRealSeconds wait) {
            return {this, WaitAwaiter::Kind::RealSeconds, wait.seconds, {}};
        }
        WaitAwaiter await_transform(WaitUntil wait) {
            return {this, WaitAwaiter::Kind::Until, 0, std::move(wait.predicate)};
        }
        WaitAwaiter await_transform(WaitWhile wait) {
            return {this, WaitAwaiter::Kind::While, 0, std::move(wait.predicate)};
        }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child.Release()}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine

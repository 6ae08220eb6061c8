#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

template <class T>
class Promise;

// A result that arrives later: what an asynchronous service call returns. Continuations added
// with Then run when the result is set, in the order they were added, inside the call that sets
// it; one added after that runs at once. Copies share the result. Main thread only: results are
// set where the main thread handles answers.
//
//     Promise<int> answer;
//     answer.GetFuture().Then([](const int& value) { ... });
//     answer.TrySetResult(42);
template <class T>
class Future {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    using Continuation =
        std::conditional_t<std::is_void_v<T>, std::function<void()>,
                           std::function<void(const Value&)>>;

    // A future whose result is already there.
    static Future FromResult(Value value = {}) requires(!std::is_void_v<T>) {
        Future future;
        future.state_->value = std::move(value);
        return future;
    }
    static Future Completed() requires std::is_void_v<T> {
        Future future;
        future.state_->value = std::monostate{};
        return future;
    }

    bool IsCompleted() const { return state_->value.has_value(); }
    // Only once completed.
    const Value& Result() const requires(!std::is_void_v<T>) { return *state_->value; }

    void Then(Continuation continuation) const {
        if (!continuation) {
            return;
        }
        if (state_->value) {
            Run(continuation, *state_->value);
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

private:
    friend class Promise<T>;

    struct State {
        std::optional<Value> value;
        std::vector<Continuation> continuations;
    };

    Future() : state_(std::make_shared<State>()) {}
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}

    static void Run(const Continuation& continuation, const Value& value) {
        if constexpr (std::is_void_v<T>) {
            continuation();
        } else {
            continuation(value);
        }
    }

    std::shared_ptr<State> state_;
};

// The side that sets a future's result, once.
template <class T>
class Promise {
    using Value = typename Future<T>::Value;

public:
    Promise() = default;

    Future<T> GetFuture() const { return future_; }
    bool IsCompleted() const { return future_.IsCompleted(); }

    // False, and nothing happens, when the result was set already.
    bool TrySetResult(Value value) requires(!std::is_void_v<T>) {
        return Complete(std::move(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return Complete(std::monostate{}); }

private:
    bool Complete(Value value) {
        auto& state = *future_.state_;
        if (state.value) {
            return false;
        }
        state.value = std::move(value);
        // A continuation may add continuations; those run at once, since the value is set.
        std::vector<typename Future<T>::Continuation> continuations =
            std::exchange(state.continuations, {});
        // Keeps the state alive if a continuation drops the last other copy.
        auto keep = future_.state_;
        for (const auto& continuation : continuations) {
            Future<T>::Run(continuation, *keep->value);
        }
        return true;
    }

    Future<T> future_;
};

}  // namespace framework

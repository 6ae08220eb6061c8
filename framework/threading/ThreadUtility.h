#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace framework {

// Knows the main thread, runs callbacks that other threads hand to it once per frame, and
// starts named worker threads.
//
// The queue is a lock-free stack of nodes: appends push with compare-and-swap, the drain takes
// the whole stack in one exchange and reverses it, so every callback runs once, in append order
// per thread, and a callback appended during a drain waits for the next one.
class ThreadUtility {
public:
    using Callback = std::function<void()>;

    // Run by a load hook after the first scene, before any service starts.
    static void SetMainThreadId();
    static bool IsMainThread();

    // On the main thread the callback runs at once; from any other thread it is queued for the
    // next drain. An empty callback does nothing.
    static void ExecuteOnMainThread(Callback callback);
    // Runs everything queued so far; the engine-callback host calls it once per frame.
    static void InvokeAwaitingCallbacks();
    static bool WasDispatched() { return wasDispatched_.load(std::memory_order_acquire); }

    // Starts a thread named `name` that runs `method` and then, on that thread, `completion`
    // with whether the method ended without an exception. The caller owns the thread.
    static std::thread RunMethodInThread(std::string name, std::function<void()> method,
                                         std::function<void(bool succeeded)> completion = {});

private:
    struct Node {
        Callback callback;
        Node* next;
    };

    static inline std::atomic<std::thread::id> mainThreadId_{};
    static inline std::atomic<Node*> awaitingCallbacks_{nullptr};
    static inline std::atomic<bool> wasDispatched_{false};
};

}  // namespace framework

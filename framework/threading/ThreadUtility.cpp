/*
 * Passes work between threads: callbacks from workers wait in a linked stack until
 * InvokeAwaitingCallbacks runs them on the thread that calls it, and RunMethodInThread wraps a
 * method with logging and a success report. SetMainThreadId has to come first, since comparing
 * with its stored id decides whether ExecuteOnMainThread calls directly or queues.
 */
#include "framework/threading/ThreadUtility.h"

#include <pthread.h>

#include <exception>
#include <memory>

#include "framework/logging/Log.h"

namespace framework {

void ThreadUtility::SetMainThreadId() {
    mainThreadId_.store(std::this_thread::get_id(), std::memory_order_release);
}

// Until SetMainThreadId has run, the stored id is the default one, which matches no running
// thread, so the answer is false.
bool ThreadUtility::IsMainThread() {
    return mainThreadId_.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void ThreadUtility::ExecuteOnMainThread(Callback callback) {
    if (!callback) {
        return;
    }
    if (IsMainThread()) {
        if (!WasDispatched()) {
            Log::Warning(
                "Main thread dispatcher method was never called. Invoke "
                "ThreadUtility::InvokeAwaitingCallbacks once per frame or install the engine host "
                "service.");
        }
        callback();
        return;
    }
    Node* node = new Node{std::move(callback), awaitingCallbacks_.load(std::memory_order_relaxed)};
    // A failed exchange writes the current head into node->next, so the retry needs no loop body.
    // Release order publishes the node's contents to the acquiring exchange in the drain.
    while (!awaitingCallbacks_.compare_exchange_weak(node->next, node, std::memory_order_release,
                                                     std::memory_order_relaxed)) {
    }
}

void ThreadUtility::InvokeAwaitingCallbacks() {
    wasDispatched_.store(true, std::memory_order_release);
    Node* taken = awaitingCallbacks_.exchange(nullptr, std::memory_order_acquire);
    // Pushing A, B, C leaves the stack as C, B, A; moving each node to the front of this list
    // restores A, B, C.
    Node* ordered = nullptr;
    while (taken != nullptr) {
        Node* next = taken->next;
        taken->next = ordered;
        ordered = taken;
        taken = next;
    }
    while (ordered != nullptr) {
        std::unique_ptr<Node> node(ordered);
        // Advance before the call, because the node is freed when this pass ends.
        ordered = node->next;
        // One failing callback must not take the rest of the batch with it.
        try {
            node->callback();
        } catch (const std::exception& error) {
            Log::ErrorFormat("Exception while executing main thread callback:\n{0}", error.what());
        }
    }
}

// The caller must join or detach the returned thread, since destroying a joinable std::thread ends
// the program. An empty method is logged and completion is not called.
std::thread ThreadUtility::RunMethodInThread(std::string name, std::function<void()> method,
                                             std::function<void(bool)> completion) {
    return std::thread(
        [name = std::move(name), method = std::move(method), completion = std::move(completion)] {
            // Linux keeps 15 characters of a thread name.
            pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
            if (!method) {
                Log::Error("Target method passed to the thread is null");
                return;
            }
            Log::InfoFormat("[Thread / {0}] Started", name);
            bool succeeded = true;
            try {
                method();
            } catch (const std::exception& error) {
                succeeded = false;
                Log::ErrorFormat("Exception while executing thread:\n{0}", error.what());
            }
            Log::InfoFormat("[Thread / {0}] Result: {1}", name,
                            succeeded ? "Success" : "Unexpected error");
            if (completion) {
                completion(succeeded);
            }
        });
}

}  // namespace framework

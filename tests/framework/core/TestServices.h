#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/AsyncCoreService.h"
#include "framework/core/CoreService.h"
#include "framework/core/IRemoteConfigHandler.h"

namespace framework::core_test {

// What the test services did, in order: "+A" started, "-A" stopped.
std::vector<std::string>& Journal();
// Services of each kind alive right now.
int& LiveServices();

// A synchronous service named by its letter.
template <char Id>
class Sync : public CoreService {
public:
    static inline bool fail = false;

    Sync() { ++LiveServices(); }
    ~Sync() override { --LiveServices(); }

protected:
    void InitializeService() override {
        Journal().push_back(std::string("+") + Id);
        if (fail) {
            throw std::runtime_error(std::string("service ") + Id + " failed");
        }
    }
    void DeinitializeService() override { Journal().push_back(std::string("-") + Id); }
};

// A service that reports failure without throwing.
template <char Id>
class Refusing : public virtual ICoreService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize() override { Journal().push_back(std::string("!") + Id); }
    void Deinitialize() override { Journal().push_back(std::string("-") + Id); }
};

// An asynchronous service that completes at once, or waits until the test completes it.
template <char Id>
class Async : public AsyncCoreService {
public:
    static inline bool completeAtOnce = true;
    static inline Completion pending;

    static void Complete(bool succeeded) {
        if (Completion completion = std::exchange(pending, nullptr)) {
            completion(succeeded);
        }
    }

protected:
    void InitializeService(Completion completion) override {
        Journal().push_back(std::string("+") + Id);
        if (completeAtOnce) {
            completion(true);
        } else {
            pending = std::move(completion);
        }
    }
    void DeinitializeService(std::function<void()> completion) override {
        Journal().push_back(std::string("-") + Id);
        completion();
    }
};

// Records the stack depth at which each instance starts, to show that services finishing inside
// their own start do not nest.
template <int N>
class Immediate : public AsyncCoreService {
public:
    static inline std::vector<const void*>* depths = nullptr;

protected:
    void InitializeService(Completion completion) override {
        // The frame's own address: a local's address is not on the real stack under
        // AddressSanitizer's fake stacks.
        depths->push_back(__builtin_frame_address(0));
        completion(true);
    }
    void DeinitializeService(std::function<void()> completion) override { completion(); }
};

class TestRemoteConfigHandler : public IRemoteConfigHandler {
public:
    static inline bool awaitable = true;
    static inline std::function<void()> pending;

    bool IsAwaitable() const override { return awaitable; }
    void Initialize(std::function<void()> finished) override {
        Journal().push_back("+handler");
        pending = std::move(finished);
    }
    void Deinitialize(std::function<void()> finished) override {
        Journal().push_back("-handler");
        finished();
    }
};

}  // namespace framework::core_test

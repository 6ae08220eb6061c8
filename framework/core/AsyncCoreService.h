/*
 * Declares the asynchronous service base, in which the public Initialize and Deinitialize guard on
 * one flag, raise the events and delegate the real work to two protected hooks. A subclass
 * implements the hooks and reports back through the completion it receives.
 */
#pragma once

#include <functional>

#include "framework/core/IAsyncCoreService.h"
#include "framework/core/ICoreService.h"

namespace framework {

// Base of asynchronous services: the start ends when the subclass calls the completion it was
// given, which raises InitializationSucceeded or InitializationFailed.
class AsyncCoreService : public virtual ICoreService, public virtual IAsyncCoreService {
public:
    static constexpr const char* FullName = "Tessaron.Core.AsyncCoreService";

    using Completion = std::function<void(bool succeeded)>;

    Event<>& WillInitialize() override { return willInitialize_; }
    Event<>& InitializationSucceeded() override { return initializationSucceeded_; }
    Event<>& InitializationFailed() override { return initializationFailed_; }
    Event<>& WillDeinitialize() override { return willDeinitialize_; }
    Event<>& Deinitialized() override { return deinitialized_; }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

protected:
    // An implementation must call the completion on failure too, with false; otherwise neither
    // outcome event is raised.
    virtual void InitializeService(Completion completion) = 0;
    virtual void DeinitializeService(std::function<void()> completion) = 0;

private:
    // Becomes true only through a completion with success, and stays true during a stop until that
    // stop completes.
    bool isInitialized_ = false;
    Event<> willInitialize_;
    Event<> initializationSucceeded_;
    Event<> initializationFailed_;
    Event<> willDeinitialize_;
    Event<> deinitialized_;
};

}  // namespace framework

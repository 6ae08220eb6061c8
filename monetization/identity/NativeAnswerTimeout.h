#pragma once

#include <functional>

#include "framework/threading/IEngineHostService.h"

namespace game {

// A bounded wait for a Java-side answer: after `Seconds` of real time on the engine's clock the
// callback runs, unless the answer came first and cancelled it. Without an engine-callback host
// there is no clock to wait on, and the wait is unbounded (with a warning).
class NativeAnswerTimeout {
public:
    static constexpr float Seconds = 10.0f;
    static constexpr const char* ErrorMessage = "timeout";

    NativeAnswerTimeout() = default;
    NativeAnswerTimeout(const NativeAnswerTimeout&) = delete;
    NativeAnswerTimeout& operator=(const NativeAnswerTimeout&) = delete;
    ~NativeAnswerTimeout() { Cancel(); }

    // Replaces a running wait.
    void Start(std::function<void()> onTimeout);
    void Cancel();

private:
    framework::IEngineHostService* host_ = nullptr;
    framework::IEngineHostService::InvokeHandle handle_ = 0;
};

}  // namespace game

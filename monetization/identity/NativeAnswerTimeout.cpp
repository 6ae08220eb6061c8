#include "monetization/identity/NativeAnswerTimeout.h"

#include "framework/core/Core.h"
#include "framework/logging/Log.h"

namespace game {

void NativeAnswerTimeout::Start(std::function<void()> onTimeout) {
    Cancel();
    host_ = framework::Core::EngineHost();
    if (host_ == nullptr) {
        framework::Log::WarningFormat(
            "{0}: no engine-callback host is installed, so a Java-side answer that never comes "
            "is waited for without end.",
            "NativeAnswerTimeout");
        return;
    }
    handle_ = host_->InvokeAfterRealtime(Seconds, [this, onTimeout = std::move(onTimeout)] {
        handle_ = 0;
        host_ = nullptr;
        onTimeout();
    });
}

void NativeAnswerTimeout::Cancel() {
    // The host goes before its users only when the framework stops; its calls go with it.
    if (handle_ != 0 && host_ != nullptr && host_ == framework::Core::EngineHost()) {
        host_->CancelInvokeAfter(handle_);
    }
    handle_ = 0;
    host_ = nullptr;
}

}  // namespace game

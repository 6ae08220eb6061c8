#include "framework/routines/AsyncOperationYieldInstruction.h"

#include "framework/logging/Log.h"
#include "platform/engine/math/Mathf.h"

namespace framework {

AsyncOperationYieldInstruction::AsyncOperationYieldInstruction(
    std::shared_ptr<engine::AsyncOperation> operation)
    : operation_(std::move(operation)) {
    if (!operation_) {
        Log::Error(
            "AsyncOperation that is assigned in the constructor is null. This is not "
            "supported.");
    }
}

engine::Routine AsyncOperationYieldInstruction::Wait() {
    if (!operation_) {
        Log::Error(
            "AsyncOperation has to be set in the constructor of the "
            "AsyncOperationYieldInstruction.");
        co_return;
    }
    while (true) {
        float progress = operation_->progress();
        if (!engine::Mathf::Approximately(progress, lastProgress_)) {
            lastProgress_ = progress;
            ProgressChangedTo.Raise(progress);
        }
        if (operation_->isDone()) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace framework

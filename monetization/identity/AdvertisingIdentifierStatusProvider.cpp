/*
 * Joins overlapping status requests into one platform call. The platform's answer, the timeout and
 * a throwing request all end in OnStatusReceived, which completes the shared promise. No status is
 * kept afterwards, so the next request asks the platform again.
 */
#include "monetization/identity/AdvertisingIdentifierStatusProvider.h"

#include <exception>

#include "framework/logging/Log.h"

namespace game {

using framework::Log;

framework::Future<AdvertisingIdentifierStatusProvider::Status>
AdvertisingIdentifierStatusProvider::GetAdvertisingIdentifierStatus() {
    if (isGettingAdvertisingIdentifierStatus_ && taskCompletionSource_) {
        return taskCompletionSource_->GetFuture();
    }
    isGettingAdvertisingIdentifierStatus_ = true;
    taskCompletionSource_ = std::make_unique<framework::Promise<Status>>();
    // Taken first, because OnStatusReceived may run during the request and empty the member.
    framework::Future<Status> answer = taskCompletionSource_->GetFuture();
    // Running before the request is made, so an immediate answer can cancel it.
    timeout_.Start([this] {
        Log::WarningFormat("{0} no advertising identifier status within {1} s.",
                           "AdvertisingIdentifierStatusProvider", NativeAnswerTimeout::Seconds);
        OnStatusReceived(std::make_shared<AdvertisingIdentifierStatus>(
            "", NativeAnswerTimeout::ErrorMessage, false));
    });
    try {
        RequestAdvertisingIdentifierStatus();
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} request failed: {1}", "AdvertisingIdentifierStatusProvider",
                         error.what());
        OnStatusReceived(std::make_shared<AdvertisingIdentifierStatus>("", error.what(), false));
    }
    return answer;
}

void AdvertisingIdentifierStatusProvider::OnStatusReceived(Status status) {
    timeout_.Cancel();
    isGettingAdvertisingIdentifierStatus_ = false;
    // Moved out before it is completed, so a waiter that asks again at once starts a new request
    // with its own promise. An answer with no request pending is dropped.
    std::unique_ptr<framework::Promise<Status>> pending = std::move(taskCompletionSource_);
    if (pending) {
        pending->TrySetResult(std::move(status));
    }
}

}  // namespace game

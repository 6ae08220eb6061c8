/*
 * Shares one platform request among its callers and remembers the consent status. A request ends
 * in OnAdvertisingIdInfoReceived when the device answers, or in CompleteUnanswered after a timeout
 * or an exception. Both stop the timer, clear the waiting flag and move the promise out before
 * completing it. Only a device answer updates the cache and can raise the change event.
 */
#include "monetization/identity/AdvertisingIdService.h"

#include <exception>

#include "framework/logging/Log.h"

namespace game {

using framework::Log;

framework::Future<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", serviceTypeName_);
    if (awaitingNativeResponse_ && taskCompletionSource_) {
        return taskCompletionSource_->GetFuture();
    }
    awaitingNativeResponse_ = true;
    taskCompletionSource_ = std::make_unique<framework::Promise<AdvertisingIdInfo>>();
    // Taken before the fetch, since an answer given during it moves the promise out.
    framework::Future<AdvertisingIdInfo> answer = taskCompletionSource_->GetFuture();
    // Started before the fetch, so that an immediate answer cancels it; started afterwards, it
    // would run on for a request already completed.
    timeout_.Start([this] {
        Log::WarningFormat("{0}::GetAdvertisingIdInfo no answer from the device within {1} s.",
                           serviceTypeName_, NativeAnswerTimeout::Seconds);
        CompleteUnanswered(NativeAnswerTimeout::ErrorMessage);
    });
    try {
        FetchAdvertisingIdInfo();
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0}::FetchAdvertisingIdInfo failed: {1}", serviceTypeName_,
                         error.what());
        CompleteUnanswered(error.what());
    }
    return answer;
}

ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const {
    return cachedAdvertisingIdInfo_ ? cachedAdvertisingIdInfo_->ConsentStatus
                                    : ConsentStatus::Unknown;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
    Log::InfoFormat(
        "{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} "
        "AdvertisingIdInfo.Id: {2}",
        serviceTypeName_, ToString(info.ConsentStatus), MaskAdvertisingId(info.Id));
    timeout_.Cancel();
    awaitingNativeResponse_ = false;
    // Taken out first: a waiter may ask again at once, which makes a new pending answer.
    std::unique_ptr<framework::Promise<AdvertisingIdInfo>> pending =
        std::move(taskCompletionSource_);
    // Only the status is compared. The first answer counts as a change even when its status is
    // Unknown.
    const bool changed =
        !cachedAdvertisingIdInfo_ || cachedAdvertisingIdInfo_->ConsentStatus != info.ConsentStatus;
    // Stored before the waiters and listeners run, so GetCachedConsentStatus already gives them
    // the new value.
    if (changed) {
        cachedAdvertisingIdInfo_ = info;
    }
    // An answer that comes after the timeout, with no new request begun, finds no promise but
    // still updates the cache and the listeners.
    if (pending) {
        pending->TrySetResult(info);
    }
    if (changed) {
        consentStatusChanged_.Raise(info.ConsentStatus);
    }
}

// Leaves the cache alone, so a failed request does not erase the last known status.
void AdvertisingIdService::CompleteUnanswered(const std::string& errorMessage) {
    timeout_.Cancel();
    awaitingNativeResponse_ = false;
    std::unique_ptr<framework::Promise<AdvertisingIdInfo>> pending =
        std::move(taskCompletionSource_);
    if (pending) {
        pending->TrySetResult(AdvertisingIdInfo{false, "", ConsentStatus::Unknown, errorMessage});
    }
}

}  // namespace game

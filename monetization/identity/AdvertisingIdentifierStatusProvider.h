#pragma once

#include <memory>

#include "framework/utility/Future.h"
#include "monetization/identity/AdvertisingIdentifierStatus.h"
#include "monetization/identity/NativeAnswerTimeout.h"

namespace game {

// Asks one platform for the identifier status; one request is outstanding at a time and every
// caller meanwhile gets its answer. A platform that never answers gets NativeAnswerTimeout::
// Seconds, after which the request completes as unsupported with the error "timeout"; a
// request that throws completes as unsupported with the exception's text.
class AdvertisingIdentifierStatusProvider {
public:
    static constexpr const char* FullName =
        "Tessaron.Advertisements.AdvertisingIdentifierStatusProvider";

    using Status = std::shared_ptr<const IAdvertisingIdentifierStatus>;

    virtual ~AdvertisingIdentifierStatusProvider() = default;

    framework::Future<Status> GetAdvertisingIdentifierStatus();
    bool IsGettingAdvertisingIdentifierStatus() const {
        return isGettingAdvertisingIdentifierStatus_;
    }

protected:
    // Asks the platform; the answer comes to OnStatusReceived.
    virtual void RequestAdvertisingIdentifierStatus() = 0;
    void OnStatusReceived(Status status);
    std::weak_ptr<bool> Lifetime() const { return lifetime_; }

private:
    bool isGettingAdvertisingIdentifierStatus_ = false;
    std::unique_ptr<framework::Promise<Status>> taskCompletionSource_;
    NativeAnswerTimeout timeout_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>

#include "framework/core/CoreService.h"
#include "monetization/identity/IAdvertisingIdService.h"
#include "monetization/identity/NativeAnswerTimeout.h"

namespace game {

// Asks the platform for the advertising identifier and keeps the last answer's consent status.
// One request is outstanding at a time; every caller meanwhile gets its answer. A platform that
// never answers gets NativeAnswerTimeout::Seconds, after which the request completes as
// unsupported with the error "timeout"; a fetch that throws completes it as unsupported with
// the exception's text. Either way the next request asks the platform again.
class AdvertisingIdService : public framework::CoreService, public IAdvertisingIdService {
public:
    static constexpr const char* FullName = "Tessaron.AdvertisingId.AdvertisingIdService";

    engine::Event<ConsentStatus>& ConsentStatusChanged() override { return consentStatusChanged_; }
    framework::Future<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
    ConsentStatus GetCachedConsentStatus() const override;

    bool IsAwaitingNativeResponse() const { return awaitingNativeResponse_; }

protected:
    explicit AdvertisingIdService(const char* serviceTypeName)
        : serviceTypeName_(serviceTypeName) {}

    void InitializeService() override {}
    void DeinitializeService() override { timeout_.Cancel(); }

    // Asks the platform; the answer comes to OnAdvertisingIdInfoReceived.
    virtual void FetchAdvertisingIdInfo() = 0;
    void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

    const char* ServiceTypeName() const { return serviceTypeName_; }
    // Set while the service exists: platform callbacks test it before they touch the service.
    std::weak_ptr<bool> Lifetime() const { return lifetime_; }

private:
    void CompleteUnanswered(const std::string& errorMessage);

    const char* serviceTypeName_;
    engine::Event<ConsentStatus> consentStatusChanged_;
    bool awaitingNativeResponse_ = false;
    std::unique_ptr<framework::Promise<AdvertisingIdInfo>> taskCompletionSource_;
    std::optional<AdvertisingIdInfo> cachedAdvertisingIdInfo_;
    NativeAnswerTimeout timeout_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace game

#pragma once

#include "framework/utility/Future.h"
#include "monetization/consent/ConsentType.h"

namespace game {

// Where consent statuses are kept between sessions; the consent service creates the configured
// one by its registered type name, without arguments.
class IConsentStatusData {
public:
    static constexpr const char* FullName = "Tessaron.Consent.IConsentStatusData";

    virtual ~IConsentStatusData() = default;

    // Completes once the store can be read.
    virtual framework::Future<void> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
    virtual void SetConsentStatus(ConsentType consentType, ConsentStatus status) = 0;
    // Completes with whether the statuses were written durably.
    virtual framework::Future<bool> SaveConsentStatuses() = 0;
};

}  // namespace game

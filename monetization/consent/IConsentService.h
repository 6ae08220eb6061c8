#pragma once

#include "framework/core/ICoreService.h"
#include "platform/engine/Event.h"
#include "framework/utility/Future.h"
#include "monetization/consent/ConsentType.h"
#include "monetization/consent/ConsentViewResult.h"

namespace game {

// The player's consents: one status per single type, asked through the configured views, kept
// in the configured store, announced on every change. Main thread only.
class IConsentService : public virtual framework::ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Consent.IConsentService";

    // Once per single type whose status changed through asking, and for AdvertisingIdentifier
    // when the device's setting changes.
    virtual engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() = 0;
    // Unknown (with a warning) for anything but one single type.
    virtual ConsentStatus GetConsentStatus(ConsentType consentType) const = 0;
    // Stores the status for every single type in the mask, without an event and without saving.
    virtual void SetConsentStatus(ConsentType mask, ConsentStatus status) = 0;
    virtual framework::Future<ConsentViewResult> AskForConsentAsync(ConsentType mask) = 0;
    virtual framework::Future<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

}  // namespace game

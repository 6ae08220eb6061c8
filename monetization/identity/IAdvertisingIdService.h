#pragma once

#include "framework/core/ICoreService.h"
#include "framework/utility/Future.h"
#include "monetization/consent/ConsentType.h"
#include "monetization/identity/AdvertisingIdInfo.h"
#include "platform/engine/Event.h"

namespace game {

// The device's advertising identifier and the consent it implies. Main thread only.
class IAdvertisingIdService : public virtual framework::ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.AdvertisingId.IAdvertisingIdService";

    // Raised when an answer's consent status differs from the cached one.
    virtual engine::Event<ConsentStatus>& ConsentStatusChanged() = 0;
    // Asks the device every time; a request while one is outstanding shares its answer.
    virtual framework::Future<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    // The last answer's status; Unknown before any.
    virtual ConsentStatus GetCachedConsentStatus() const = 0;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "framework/utility/Future.h"
#include "monetization/consent/ConsentType.h"
#include "monetization/consent/stores/IConsentStatusData.h"
#include "platform/engine/Event.h"

namespace game {

class IAdvertisingIdService;

// Where the consent service reads and writes statuses: AdvertisingIdentifier comes from the
// advertising-identifier service, every other type from the configured store. Without a store
// those read Unknown and changes are lost with the process.
class ConsentStatusController {
public:
    // Creates the store by its registered type name; only a type that implements
    // IConsentStatusData is created.
    explicit ConsentStatusController(const std::string& consentStatusDataTypeName);
    ~ConsentStatusController();
    ConsentStatusController(const ConsentStatusController&) = delete;
    ConsentStatusController& operator=(const ConsentStatusController&) = delete;

    ConsentStatus GetConsentStatus(ConsentType consentType) const;
    void SetConsentStatus(ConsentType consentType, ConsentStatus status);
    // False at once without a store.
    framework::Future<bool> SaveConsentStatuses();
    // After the advertising identifier's query (when that service is installed), then the
    // store's own initialisation (when there is a store).
    framework::Future<void> WaitForInitialization();

    bool HasStore() const { return consentStatusData_ != nullptr; }

    // The advertising identifier's status changes, as (AdvertisingIdentifier, status).
    engine::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

private:
    std::unique_ptr<IConsentStatusData> consentStatusData_;
    IAdvertisingIdService* advertisingIdService_ = nullptr;
    engine::Event<ConsentStatus>::Connection advertisingIdChanges_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace game

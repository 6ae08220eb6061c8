#pragma once

#include <memory>
#include <string>

#include "framework/core/IDataService.h"
#include "framework/utility/Future.h"
#include "monetization/consent/stores/IConsentStatusData.h"

namespace game {

// Consent statuses in the data service's default local container, one integer property per
// type. The data service is looked up at each use; without it, or without a default local
// container, every read gives Unknown and every write does nothing, each after an error line.
class DataServiceConsentStatusData final : public IConsentStatusData {
public:
    static constexpr const char* FullName = "Tessaron.Consent.DataServiceConsentStatusData";

    // Refuses, through the throw policy, to be made while no data service is installed.
    DataServiceConsentStatusData();
    ~DataServiceConsentStatusData() override;

    // Complete once the default local container has initialised; never when it never does.
    framework::Future<void> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType consentType) override;
    void SetConsentStatus(ConsentType consentType, ConsentStatus status) override;
    // Completes with the data service's result for the container; false when it cannot save.
    framework::Future<bool> SaveConsentStatuses() override;

private:
    // The data service when it is installed and has a default local container; else null,
    // after an error line.
    framework::IDataService* ValidDataService() const;
    void StopWaiting();

    std::unique_ptr<framework::Promise<void>> dataContainerInitializationCompletionSource_;
    framework::IDataService* subscribedTo_ = nullptr;
    framework::Event<const std::string&>::Id subscription_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game

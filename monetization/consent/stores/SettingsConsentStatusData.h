#pragma once

#include "monetization/consent/stores/IConsentStatusData.h"

namespace game {

// Consent statuses in the device's settings store, one integer per type.
class SettingsConsentStatusData final : public IConsentStatusData {
public:
    static constexpr const char* FullName = "Tessaron.Consent.SettingsConsentStatusData";

    // Complete at once: the settings store is always readable.
    framework::Future<void> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType consentType) override;
    void SetConsentStatus(ConsentType consentType, ConsentStatus status) override;
    // Flushes the settings store to disk and completes with whether that worked.
    framework::Future<bool> SaveConsentStatuses() override;
};

}  // namespace game

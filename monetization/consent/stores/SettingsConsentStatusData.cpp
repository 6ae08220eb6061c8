/*
 * Keeps consent statuses as integers in the engine's settings store, under the keys shared with
 * the other store. It has no state of its own: each call goes straight to the settings, and writes
 * are followed by SaveConsentStatuses to flush them.
 */
#include "monetization/consent/stores/SettingsConsentStatusData.h"

#include "monetization/consent/stores/ConsentStatusDataUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace game {

framework::Future<void> SettingsConsentStatusData::WaitForInitialization() {
    return framework::Future<void>::Completed();
}

ConsentStatus SettingsConsentStatusData::GetConsentStatus(ConsentType consentType) {
    // The default 0 is Unknown, so a type never answered reads as Unknown, and so does a stored 7.
    return ConsentStatusDataUtility::FromStoredValue(engine::Settings().GetInt(
        ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType), 0));
}

void SettingsConsentStatusData::SetConsentStatus(ConsentType consentType, ConsentStatus status) {
    engine::Settings().SetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType),
                              static_cast<int>(status));
}

framework::Future<bool> SettingsConsentStatusData::SaveConsentStatuses() {
    // The save runs inside this call; the future returned is already complete.
    return framework::Future<bool>::FromResult(engine::Settings().Save());
}

}  // namespace game

/*
 * Gives the consent stores one key format and one reading of stored numbers.
 */
#include "monetization/consent/stores/ConsentStatusDataUtility.h"

namespace game {

std::string ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType consentType) {
    // ToString supplies the suffix, so renaming a type there leaves statuses saved under the old
    // key unread.
    return ConsentStatusPrefKeyPrefix + ToString(consentType);
}

ConsentStatus ConsentStatusDataUtility::FromStoredValue(int value) {
    switch (value) {
        case static_cast<int>(ConsentStatus::Granted):
            return ConsentStatus::Granted;
        case static_cast<int>(ConsentStatus::Denied):
            return ConsentStatus::Denied;
        default:
            return ConsentStatus::Unknown;
    }
}

}  // namespace game

#pragma once

#include <string>

#include "monetization/consent/ConsentType.h"

namespace game {

// What every consent store shares: the stored key of a type and how a stored number reads.
class ConsentStatusDataUtility {
public:
    static constexpr const char* ConsentStatusPrefKeyPrefix = "consent_status_";

    // "consent_status_" followed by the type's name ("consent_status_Analytics").
    static std::string GetConsentStatusPrefKey(ConsentType consentType);
    // A stored number as a status: anything but 0, 1 or 2 (a damaged or foreign value) reads as
    // Unknown, so that a bad value never counts as an answer. Every reader of stored statuses
    // goes through here.
    static ConsentStatus FromStoredValue(int value);
};

}  // namespace game

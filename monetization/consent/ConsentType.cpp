/*
 * Turns consent types, masks and statuses into text. The type names are more than log text:
 * ConsentStatusDataUtility builds the stored keys from them, so changing one changes where that
 * type's status is looked up.
 */
#include "monetization/consent/ConsentType.h"

namespace game {

namespace {

const char* SingleName(ConsentType type) {
    switch (type) {
        case ConsentType::PrivacyPolicy:
            return "PrivacyPolicy";
        case ConsentType::Analytics:
            return "Analytics";
        case ConsentType::Profiling:
            return "Profiling";
        case ConsentType::AdvertisingIdentifier:
            return "AdvertisingIdentifier";
        case ConsentType::Over16YearsOld:
            return "Over16YearsOld";
        // The caller builds a std::string from the result, which must not be null, so each entry
        // of ConsentTypeValues needs a case above.
        default:
            return nullptr;
    }
}

}  // namespace

std::string ToString(ConsentType type) {
    if (type == ConsentType::None) {
        return "None";
    }
    if (type == ConsentType::All) {
        return "All";
    }
    // 33 is 32 + 1, and 32 lies outside All (31), so the result is "33"; 3 passes and gives
    // "PrivacyPolicy, Analytics".
    if (Without(type, ConsentType::All) != ConsentType::None) {
        return std::to_string(static_cast<int>(type));
    }
    std::string names;
    for (ConsentType single : ConsentTypeValues) {
        if (Contains(type, single)) {
            names += (names.empty() ? "" : ", ") + std::string(SingleName(single));
        }
    }
    return names;
}

std::string ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::Granted:
            return "Granted";
        case ConsentStatus::Denied:
            return "Denied";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace game

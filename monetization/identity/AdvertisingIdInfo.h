#pragma once

#include <string>

#include "monetization/consent/ConsentType.h"

namespace game {

// The device's advertising identifier as the system reports it: the consent is Denied when the
// player limits ad tracking.
struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    game::ConsentStatus ConsentStatus = game::ConsentStatus::Unknown;
    std::string ErrorMessage;
};

// The identifier as a log may show it: every character but the last four masked, and all of
// them when there are no more than four.
std::string MaskAdvertisingId(const std::string& id);

}  // namespace game

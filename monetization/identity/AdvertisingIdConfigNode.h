#pragma once

#include <string>

#include "framework/config/ConfigNode.h"
#include "monetization/consent/ConsentType.h"

namespace game {

// The node "advertising_id". The editor values stand for the device in runs without one; this
// program's device is the Java-side stand-in, so they are kept for the configuration only.
class AdvertisingIdConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.AdvertisingId.AdvertisingIdConfigNode";
    static constexpr const char* ConfigKey = "advertising_id";
    static constexpr const char* DefaultAssetName = "Advertising ID Config Node";

    bool maskAdvertisingIdConsentValueWhenNotRequired = false;
    ConsentStatus editorAdvertisingIdConsentStatus = ConsentStatus::Unknown;
    std::string editorAdvertisingId;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace game

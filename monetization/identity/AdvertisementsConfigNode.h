#pragma once

#include <string>

#include "framework/config/ConfigNode.h"
#include "monetization/identity/AdvertisingIdentifierStatus.h"

namespace game {

// The node "ads". The editor status stands for the device in runs without one (by default
// supported, with a fresh identifier); this program's device is the Java-side stand-in, so it
// is kept for the configuration only.
class AdvertisementsConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Advertisements.AdvertisementsConfigNode";
    static constexpr const char* ConfigKey = "ads";
    static constexpr const char* DefaultAssetName = "Advertisements Config Node";

    AdvertisementsConfigNode();

    AdvertisingIdentifierStatus editorAdvertisementIdentifierStatus;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace game

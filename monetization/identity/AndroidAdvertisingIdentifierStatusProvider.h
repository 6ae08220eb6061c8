#pragma once

#include "monetization/identity/AdvertisingIdentifierStatusProvider.h"

namespace game {

// The status from the Java advertisements plug-in: its instance takes a listener proxy and
// answers "determineAdvertisingInfo" with "onAdvertisingIdentifierStatusReceived" (identifier,
// error text, tracking flag; the flag is not used).
class AndroidAdvertisingIdentifierStatusProvider final
    : public AdvertisingIdentifierStatusProvider {
public:
    static constexpr const char* FullName =
        "Tessaron.Advertisements.AndroidAdvertisingIdentifierStatusProvider";
    static constexpr const char* NativeClassName =
        "com.tessaron.advertisements.NativeAdvertisements";
    static constexpr const char* ListenerInterfaceName =
        "com.tessaron.advertisements.NativeAdvertisements$AdvertisingInfoListener";

protected:
    void RequestAdvertisingIdentifierStatus() override;
};

}  // namespace game

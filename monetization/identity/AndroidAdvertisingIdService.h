#pragma once

#include "monetization/identity/AdvertisingIdService.h"

namespace game {

// The advertising identifier from the Java plug-in: a static fetch with a listener proxy that
// receives "AdvertisingIdInfoReceived" (limit flag, identifier, error text).
class AndroidAdvertisingIdService final : public AdvertisingIdService {
public:
    static constexpr const char* FullName = "Tessaron.AdvertisingId.AndroidAdvertisingIdService";
    static constexpr const char* NativeClassName = "com.tessaron.gaid.GoogleAdvertisingId";
    static constexpr const char* ListenerInterfaceName =
        "com.tessaron.gaid.GoogleAdvertisingId$AdvertisingIdInfoListener";

    AndroidAdvertisingIdService() : AdvertisingIdService(FullName) {}

protected:
    void FetchAdvertisingIdInfo() override;
};

}  // namespace game

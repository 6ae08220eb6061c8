#pragma once

#include <memory>

#include "framework/core/CoreService.h"
#include "monetization/identity/AdvertisingIdentifierStatusProvider.h"
#include "monetization/identity/IAdvertisementsService.h"

namespace game {

// Hands identifier-status requests to the platform's provider: the first registered type that
// derives from AdvertisingIdentifierStatusProvider, made when the service is made.
class AdvertisementsService final : public framework::CoreService, public IAdvertisementsService {
public:
    static constexpr const char* FullName = "Tessaron.Advertisements.AdvertisementsService";

    AdvertisementsService();

    framework::Future<std::shared_ptr<const IAdvertisingIdentifierStatus>>
    GetAdvertisingIdentifierStatusAsync() override;

    const AdvertisingIdentifierStatusProvider* Provider() const { return provider_.get(); }

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}

private:
    std::unique_ptr<AdvertisingIdentifierStatusProvider> provider_;
};

}  // namespace game

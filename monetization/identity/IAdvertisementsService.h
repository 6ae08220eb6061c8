#pragma once

#include <memory>

#include "framework/core/ICoreService.h"
#include "framework/utility/Future.h"
#include "monetization/identity/AdvertisingIdentifierStatus.h"

namespace game {

// The advertising identifier's status as the platform's advertisements plug-in reports it.
class IAdvertisementsService : public virtual framework::ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Advertisements.IAdvertisementsService";

    // Null (after an error line) when no status provider exists.
    virtual framework::Future<std::shared_ptr<const IAdvertisingIdentifierStatus>>
    GetAdvertisingIdentifierStatusAsync() = 0;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "crosspromo/units/AdIdentifier.h"
#include "crosspromo/units/AdRegistry.h"
#include "crosspromo/units/AdUnitControllerBase.h"

namespace game {

// A unit shown in the native web view (banner, interstitial, rewarded): an entry is ready once
// its hosting page and its creative are downloaded, and each ad it hands out gets a new
// identifier under which it is registered, so that the native side's events find it.
template <class Ad, AdUnit Unit>
class WebViewAdUnitController : public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    AdUnit SupportedAdUnit() const override { return Unit; }

    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override {
        if (!IsAvailable()) {
            return nullptr;
        }
        std::shared_ptr<AdQueue> queue = FindQueue(placement);
        if (!queue) {
            return nullptr;
        }
        std::shared_ptr<AdData> entry = queue->GetNextReadyQueueElement(true, true);
        if (!entry) {
            return nullptr;
        }
        std::string identifier = NewAdIdentifier();
        auto ad = std::make_shared<Ad>(identifier, entry->LocalHostAssetUrl(),
                                       entry->LocalContentAssetUrl(), InfoFor(*entry, placement));
        registered_.Add(identifier, ad);
        return ad;
    }

protected:
    AdRegistry<Ad> registered_;
};

}  // namespace game

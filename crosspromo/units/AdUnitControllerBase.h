#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/DisplayedAdInfo.h"
#include "crosspromo/service/IAdUnitController.h"
#include "crosspromo/units/AdQueue.h"

namespace game {

class CrossPromoService;

// What the four unit controllers share: the placements' queues of the unit, its availability,
// and the advance of a placement's rotation. A unit is unavailable until its first waterfall.
// The queues are replaced as a whole by SetWaterfallsData, so a caller on another thread keeps
// working on the queue it took.
class AdUnitControllerBase : public IAdUnitController {
public:
    explicit AdUnitControllerBase(CrossPromoService& service) : service_(service) {}

    bool IsAvailable() const final { return isAvailable_.load(); }
    void Initialize() override {}
    void Deinitialize() override {}
    virtual AdUnit SupportedAdUnit() const = 0;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;
    // Whether the placement has an entry whose creative is ready; the hosting page is not asked
    // for, whatever the unit needs to make its ad.
    bool IsAdAvailableForPlacement(const std::string& placement) final;
    // An empty placement is reported through the throw policy; an unknown one does nothing.
    void AdvanceQueue(const std::string& placement) final;

protected:
    // None before the first waterfall and for an unknown placement.
    std::shared_ptr<AdQueue> FindQueue(const std::string& placement) const;
    // What an ad made from the entry reports.
    static DisplayedAdInfo InfoFor(const AdData& entry, const std::string& placement);

    CrossPromoService& service_;

private:
    mutable std::mutex queuesLock_;
    // In the order the placements first appeared in the waterfall.
    std::vector<std::pair<std::string, std::shared_ptr<AdQueue>>> placementQueues_;
    std::atomic<bool> isAvailable_{false};
};

}  // namespace game

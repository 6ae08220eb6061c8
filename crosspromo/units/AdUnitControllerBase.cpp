/*
 * Sorts a waterfall into one queue per placement and answers the questions that all units share.
 * SetWaterfallsData builds the new queues privately, publishes them under queuesLock_, starts
 * their prefetch and only then marks the unit available. Later calls go through FindQueue, which
 * hands out shared ownership, so a queue already taken outlives its replacement. The unit-specific
 * part, making an ad from an entry, is left to overrides of GetAdForPlacement.
 */
#include "crosspromo/units/AdUnitControllerBase.h"

#include <algorithm>

#include "crosspromo/service/CrossPromoService.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/text/Formatter.h"

namespace game {

using framework::Log;

// A unit that does not override this hands out no ads.
std::shared_ptr<IAd> AdUnitControllerBase::GetAdForPlacement(const std::string&) {
    return nullptr;
}

void AdUnitControllerBase::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    const std::string unit = AdUnitName(SupportedAdUnit());
    // The unit's name goes in first; the doubled braces then hold the count.
    const std::string received =
        framework::Formatter::Format("[CP] Received waterfalls for {0}. Entries: {{0}}", {unit});
    Log::InfoFormat(received, entries.size());
    std::vector<std::pair<std::string, std::shared_ptr<AdQueue>>> queues;
    for (const WaterfallEntry& entry : entries) {
        if (!entry.contentAssetsUrl.contains(WaterfallEntry::CreativeKey)) {
            Log::ErrorFormat(
                "[CP] Waterfall entry '{0}' for {1} has no creative under \"{2}\" and is left out.",
                entry.internalId, unit, WaterfallEntry::CreativeKey);
            continue;
        }
        // A linear search keeps the placements in order of first appearance: entries for P, Q, P
        // give P two ads and Q one.
        auto found = std::find_if(queues.begin(), queues.end(), [&](const auto& queue) {
            return queue.first == entry.targetPlacement;
        });
        if (found == queues.end()) {
            queues.emplace_back(entry.targetPlacement,
                                std::make_shared<AdQueue>(entry.targetPlacement, service_));
            found = std::prev(queues.end());
        }
        found->second->Append(std::make_shared<AdData>(entry));
    }
    {
        std::lock_guard lock(queuesLock_);
        // Append takes no lock, so the queues must be complete before this line. The copy shares
        // the same queue objects, which lets the prefetch below run without holding queuesLock_.
        placementQueues_ = queues;
    }
    Log::InfoFormat("[CP] Finished setting waterfalls data for {0}", unit);
    const int inAdvance = service_.GetUnitSettings(SupportedAdUnit()).adsDownloadedInAdvance;
    for (const auto& [placement, queue] : queues) {
        queue->StartDownloadingAssets(inAdvance);
    }
    // An empty waterfall also makes the unit available; its placements then simply have no queue.
    isAvailable_.store(true);
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
    if (!IsAvailable()) {
        return false;
    }
    std::shared_ptr<AdQueue> queue = FindQueue(placement);
    return queue && queue->IsNextAdAvailable(false, true);
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) {
        framework::Exceptions::Throw(
            framework::ArgumentException("Value cannot be null or empty.", "placement"));
        // Needed for the case where the throw policy lets Throw return.
        return;
    }
    // The lock of FindQueue is already released when Advance runs, so slow download requests do
    // not block other lookups.
    if (std::shared_ptr<AdQueue> queue = FindQueue(placement)) {
        queue->Advance();
    }
}

std::shared_ptr<AdQueue> AdUnitControllerBase::FindQueue(const std::string& placement) const {
    std::lock_guard lock(queuesLock_);
    for (const auto& [name, queue] : placementQueues_) {
        if (name == placement) {
            return queue;
        }
    }
    return nullptr;
}

// The placement is passed in because the entry does not hold it.
DisplayedAdInfo AdUnitControllerBase::InfoFor(const AdData& entry, const std::string& placement) {
    DisplayedAdInfo info;
    info.placementIdentifier = placement;
    info.creationId = entry.creationId;
    info.promotedAppId = entry.internalIdentifier;
    info.promotedAppName = entry.name;
    info.clickTrackingUrl = entry.clickUrl;
    info.impressionTrackingUrl = entry.impressionUrl;
    info.promotedMediaType = entry.mediaType;
    info.appStoreProductPageId = entry.appStoreProductPageId;
    info.alternativeClickUrl = entry.alternativeClickUrl;
    return info;
}

}  // namespace game

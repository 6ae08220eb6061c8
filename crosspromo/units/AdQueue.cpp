/*
 * Picks the next ad of a placement and keeps downloads running ahead of it. Choose works on a
 * rotation state passed to it, so the same code serves a real pick on rotation_ and a mere
 * question on a copy. Advance moves the position and then asks QueueNextAdForDownload for more
 * files, which is also what StartDownloadingAssets repeats at the start. The filter is asked anew
 * on every check, so an entry can become eligible or drop out between calls.
 */
#include "crosspromo/units/AdQueue.h"

#include <algorithm>

#include "crosspromo/downloads/AssetsDownloadManager.h"
#include "crosspromo/service/CrossPromoService.h"
#include "framework/logging/Log.h"

namespace game {

AdQueue::AdQueue(std::string placementId, CrossPromoService& service)
    : placementId_(std::move(placementId)), service_(service) {}

std::shared_ptr<AdData> AdQueue::GetNextReadyQueueElement(bool requireHostContent,
                                                          bool requireAssetContent) {
    std::lock_guard lock(queueLock_);
    return Choose(rotation_, {requireHostContent, requireAssetContent});
}

bool AdQueue::IsNextAdAvailable(bool requireHostContent, bool requireAssetContent) {
    std::lock_guard lock(queueLock_);
    // Asking must not take a late-ready entry's turn nor move the rotation.
    Rotation copy = rotation_;
    return Choose(copy, {requireHostContent, requireAssetContent}) != nullptr;
}

std::shared_ptr<AdData> AdQueue::Choose(Rotation& rotation, Requirements required) {
    const int count = static_cast<int>(queue_.size());
    // Until some entry is ready, this scan passes no list and leaves the rotation alone; otherwise
    // the first calls would record every entry as late before any download had finished.
    if (!isAnyAdReady_.load()) {
        bool anyReady = false;
        for (int i = 0; i < count && !anyReady; ++i) {
            anyReady = IsAdReadyAtIndex(i, required, nullptr);
        }
        if (!anyReady) {
            return nullptr;
        }
        isAnyAdReady_.store(true);
    }
    // Advance adds one without wrapping, so with three entries a position of 3 or more restarts at
    // 0 here.
    if (rotation.currentAdIndex >= count) {
        rotation.currentAdIndex = 0;
    }
    for (auto it = rotation.notReadyElements.begin(); it != rotation.notReadyElements.end(); ++it) {
        if (IsAdReadyAtIndex(*it, required, nullptr)) {
            std::shared_ptr<AdData> entry = queue_[static_cast<std::size_t>(*it)];
            // The entry is copied out first, because erase invalidates the iterator; the rotation
            // position stays where it was.
            rotation.notReadyElements.erase(it);
            return entry;
        }
    }
    for (int step = 0; step < count; ++step) {
        const int index = rotation.currentAdIndex;
        // Late entries were just tried above, and checking them again would put their index in the
        // list twice.
        const bool late =
            std::find(rotation.notReadyElements.begin(), rotation.notReadyElements.end(), index) !=
            rotation.notReadyElements.end();
        // With position 1 of three and entry 1 missing a file, 1 is recorded as late, the position
        // becomes 2, and a ready entry 2 is returned. The position then stays at 2 until Advance.
        if (!late && IsAdReadyAtIndex(index, required, &rotation.notReadyElements)) {
            return queue_[static_cast<std::size_t>(index)];
        }
        rotation.currentAdIndex = (index + 1) % count;
    }
    return nullptr;
}

bool AdQueue::IsAdReadyAtIndex(int index, Requirements required, std::vector<int>* notReady) {
    const AdData& entry = *queue_[static_cast<std::size_t>(index)];
    // An entry without a required address can never satisfy the request, so it is refused without
    // being recorded as late.
    if ((required.host && entry.remoteHostAssetUrl.empty()) ||
        (required.content && entry.remoteContentAssetUrl.empty())) {
        return false;
    }
    if (IsFilteredOut(entry)) {
        return false;
    }
    // Both files count here whatever was required: a hosting page the entry names must be
    // downloaded even when the caller did not ask for one.
    if (entry.ContentAssetReady() && entry.HostAssetReady()) {
        return true;
    }
    if (notReady != nullptr) {
        notReady->push_back(index);
    }
    return false;
}

bool AdQueue::IsFilteredOut(const AdData& entry) {
    AdFilterArgs args;
    args.bundleId = entry.internalIdentifier;
    args.numericId = entry.internalIdentifier;
    args.name = entry.name;
    return !service_.CanShowAd(args);
}

void AdQueue::Advance() {
    {
        std::lock_guard lock(queueLock_);
        ++rotation_.currentAdIndex;
    }
    QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
    std::lock_guard lock(queueLock_);
    AssetsDownloadManager& downloads = service_.AssetsDownloadManager();
    for (const auto& entry : queue_) {
        const bool contentReady = entry->ContentAssetReady();
        const bool hostReady = entry->HostAssetReady();
        if ((contentReady && hostReady) || IsFilteredOut(*entry)) {
            continue;
        }
        // A file that can never come (it failed) does not hold up the entries after it.
        bool queued = false;
        // The result is kept rather than returned at once, so that the same pass also requests the
        // hosting page.
        if (!contentReady && !downloads.IsQueued(entry->remoteContentAssetUrl)) {
            queued = downloads.QueueAssetDownload(entry->remoteContentAssetUrl, true, entry,
                                                  PrefetchPriority);
        }
        if (!hostReady && !downloads.IsQueued(entry->remoteHostAssetUrl) &&
            downloads.QueueAssetDownload(entry->remoteHostAssetUrl, false, entry,
                                         PrefetchPriority)) {
            return;
        }
        if (queued) {
            return;
        }
    }
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    framework::Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId_);
    // QueueNextAdForDownload takes this lock again, which works only because the mutex is
    // recursive.
    std::lock_guard lock(queueLock_);
    const int count = std::min(adsDownloadedInAdvance, static_cast<int>(queue_.size()));
    for (int i = 0; i < count; ++i) {
        QueueNextAdForDownload();
    }
}

}  // namespace game

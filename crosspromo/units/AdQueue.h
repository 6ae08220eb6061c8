#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "crosspromo/units/AdData.h"

namespace game {

class CrossPromoService;

// The waterfall of one placement: its entries in order, the rotation position, and the entries
// that were due while their files were missing ("late-ready"), which are handed out first once
// their files arrive. The rotation moves by one at each impression; getting an ad does not move
// it, except past entries that are not ready.
//
// Every operation may come from any thread; each takes the queue's lock, a re-entrant one,
// which stays held while the filter and the download manager are asked.
class AdQueue {
public:
    // The priority of every prefetched file.
    static constexpr int PrefetchPriority = 2;

    AdQueue(std::string placementId, CrossPromoService& service);

    const std::string& PlacementId() const { return placementId_; }
    // Only while the queue is being built, before anyone else can see it.
    void Append(std::shared_ptr<AdData> entry) { queue_.push_back(std::move(entry)); }
    std::size_t size() const { return queue_.size(); }

    // The entry to show next: a late-ready one first, else the first ready one from the
    // rotation position on (which moves past entries that are not ready); none when none is.
    std::shared_ptr<AdData> GetNextReadyQueueElement(bool requireHostContent,
                                                     bool requireAssetContent);
    // Whether GetNextReadyQueueElement would find an entry; changes nothing.
    bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent);
    // Moves the rotation on by one and prefetches the next entry that misses a file.
    void Advance();
    // Starts the downloads of the first entry, in waterfall order, that misses a file which is
    // not already waiting.
    void QueueNextAdForDownload();
    // Prefetches min(count, entries) times at the waterfall's arrival.
    void StartDownloadingAssets(int adsDownloadedInAdvance);

private:
    struct Rotation {
        int currentAdIndex = 0;
        std::vector<int> notReadyElements;
    };
    struct Requirements {
        bool host = false;
        bool content = false;
    };

    // The choice on a rotation state; a committed choice keeps the state it leaves.
    std::shared_ptr<AdData> Choose(Rotation& rotation, Requirements required);
    bool IsAdReadyAtIndex(int index, Requirements required, std::vector<int>* notReady);
    bool IsFilteredOut(const AdData& entry);

    const std::string placementId_;
    CrossPromoService& service_;
    std::vector<std::shared_ptr<AdData>> queue_;
    std::recursive_mutex queueLock_;
    Rotation rotation_;
    // Once an entry was ready, it stays true for the queue's life.
    std::atomic<bool> isAnyAdReady_{false};
};

}  // namespace game

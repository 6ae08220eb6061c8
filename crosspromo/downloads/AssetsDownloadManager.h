#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "crosspromo/downloads/AssetRequest.h"
#include "crosspromo/downloads/PriorityQueue.h"
#include "crosspromo/units/AdData.h"

namespace game {

// Fetches the creatives and hosting pages of the queues' entries into the temporary cache of
// the assets service, and writes the local path into every entry that asked for the file. Each
// remote URL is fetched at most once per process, however many entries use it; at most
// MaximumActiveDownloads run at once, and waiting files start lowest priority value first.
// A file that failed stays failed until the process ends.
//
// Any thread may call in: the state sits behind one lock, and the assets service (main thread
// only) is always called on the main thread; from another thread the start waits for the next
// drain of the main-thread queue. A file already cached is reported before the call returns
// when the call comes on the main thread. Lock order: a queue's lock, then this one, then an
// entry's own.
class AssetsDownloadManager : public std::enable_shared_from_this<AssetsDownloadManager> {
public:
    // The version every creative is cached with.
    static constexpr std::uint32_t CreativeVersion = 1;

    // Records the entry as waiting for the file and queues the file unless it is known: a file
    // already there is written into the entry at once, and one still waiting moves forward (to
    // half the smaller of its priority and this one). Returns false only when the file can never
    // come in this process (it failed, or it was dropped from the queue by StopAllDownloads).
    bool QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                            const std::shared_ptr<AdData>& element, int priority);
    // A request for the URL waits in the queue (running and finished ones do not count).
    bool IsQueued(const std::string& assetUrl) const;
    // Empties the queue; running downloads go on and still fill their entries.
    void StopAllDownloads();

    int MaximumActiveDownloads() const;
    void SetMaximumActiveDownloads(int limit);

private:
    // Starts the first waiting file when a download slot is free.
    void ProcessNextQueueElement();
    void StartDownload(const std::string& remoteUrl);
    void OnDownloadSucceeded(const std::string& fileUrl, const std::string& destinationPath);
    void OnDownloadFailed(const std::string& fileUrl);

    mutable std::mutex requestLock_;
    std::unordered_map<std::string, std::shared_ptr<AssetRequest>> requests_;
    PriorityQueue<std::shared_ptr<AssetRequest>> queue_;
    int activeDownloads_ = 0;
    int maximumActiveDownloads_ = 3;
};

}  // namespace game

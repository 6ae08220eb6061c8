/*
 * Downloads creative files by URL and hands the local path to the ad entries that wait for it.
 * QueueAssetDownload records a request in requests_ and queue_, ProcessNextQueueElement takes one
 * out while a slot is free, and StartDownload passes it to the assets service on the main thread.
 * Either ending frees the slot and tries the next request. requestLock_ guards the shared state
 * and is released before the next step, which may lock it again. Finished requests stay in
 * requests_, so later calls for the same URL are answered from there.
 */
#include "crosspromo/downloads/AssetsDownloadManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadUtility.h"

namespace game {

using framework::Log;

namespace {

void WritePath(AdData& element, bool isContent, const std::string& path) {
    if (isContent) {
        element.SetLocalContentAssetUrl(path);
    } else {
        element.SetLocalHostAssetUrl(path);
    }
}

}  // namespace

// Returns true when the path is already written or can still come, false when this request will
// not deliver it.
bool AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               const std::shared_ptr<AdData>& element,
                                               int priority) {
    {
        std::lock_guard lock(requestLock_);
        auto found = requests_.find(remoteUrl);
        if (found != requests_.end()) {
            AssetRequest& request = *found->second;
            request.elements.push_back(element);
            if (!request.localUrl.empty()) {
                WritePath(*element, isContent, request.localUrl);
                return true;
            }
            // This flag stays set after the download ends, so hasFailed tells a running download
            // from a failed one.
            if (request.isBeingDownloaded) {
                return !request.hasFailed;
            }
            // A known request can be missing from the queue without having started, as after
            // StopAllDownloads.
            std::optional<double> waiting = queue_.Priority(found->second);
            if (!waiting) {
                return false;
            }
            // Repeated demand lowers the priority number. Waiting at 8, a new call with 6 gives
            // min(4, 3) = 3, and one with 10 gives min(4, 5) = 4.
            queue_.UpdatePriority(found->second, std::min(*waiting / 2, priority / 2.0));
        } else {
            auto request = std::make_shared<AssetRequest>();
            request->remoteUrl = remoteUrl;
            request->isContent = isContent;
            request->elements.push_back(element);
            requests_.emplace(remoteUrl, request);
            queue_.Enqueue(request, priority);
        }
    }
    ProcessNextQueueElement();
    return true;
}

bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
    std::lock_guard lock(requestLock_);
    auto found = requests_.find(assetUrl);
    return found != requests_.end() && queue_.Contains(found->second);
}

void AssetsDownloadManager::StopAllDownloads() {
    std::lock_guard lock(requestLock_);
    // Only waiting requests are dropped. Running downloads finish, write their paths and free
    // their slots as usual.
    queue_.Clear();
}

int AssetsDownloadManager::MaximumActiveDownloads() const {
    std::lock_guard lock(requestLock_);
    return maximumActiveDownloads_;
}

void AssetsDownloadManager::SetMaximumActiveDownloads(int limit) {
    {
        std::lock_guard lock(requestLock_);
        maximumActiveDownloads_ = limit;
    }
    ProcessNextQueueElement();
}

// Starts at most one request per call; the chain goes on because each ending calls this again.
void AssetsDownloadManager::ProcessNextQueueElement() {
    std::string remoteUrl;
    {
        std::lock_guard lock(requestLock_);
        if (activeDownloads_ >= maximumActiveDownloads_ || queue_.empty()) {
            return;
        }
        // The slot is taken under the same lock as the check, so two threads cannot both claim the
        // last one.
        ++activeDownloads_;
        std::shared_ptr<AssetRequest> request = queue_.Dequeue();
        request->isBeingDownloaded = true;
        remoteUrl = request->remoteUrl;
    }
    StartDownload(remoteUrl);
}

void AssetsDownloadManager::StartDownload(const std::string& remoteUrl) {
    // The posted task and the callbacks hold only a weak pointer: they do not keep the manager
    // alive, and do nothing once it is gone.
    std::weak_ptr<AssetsDownloadManager> weak = weak_from_this();
    framework::ThreadUtility::ExecuteOnMainThread([weak, remoteUrl] {
        std::shared_ptr<AssetsDownloadManager> self = weak.lock();
        if (!self) {
            return;
        }
        framework::IAssetsService* assets = framework::Core::Assets();
        if (assets == nullptr) {
            Log::ErrorFormat("[CP] Could not download asset {0}: no assets service is installed.",
                             remoteUrl);
            // The slot was counted before this task ran, so giving up must go through
            // OnDownloadFailed. Otherwise it would stay taken, and with a limit of 1 no further
            // download would start.
            self->OnDownloadFailed(remoteUrl);
            return;
        }
        auto succeeded = [weak](const std::shared_ptr<framework::IAssetFileDownloadRequest>& done) {
            if (auto manager = weak.lock()) {
                manager->OnDownloadSucceeded(done->FileUrl(), done->DestinationPath());
            }
        };
        auto failed = [weak](const std::shared_ptr<framework::IAssetFileDownloadRequest>& done) {
            if (auto manager = weak.lock()) {
                manager->OnDownloadFailed(done->FileUrl());
            }
        };
        try {
            assets->DownloadTemporaryResource(remoteUrl, CreativeVersion, {}, succeeded, failed);
        } catch (const std::exception& error) {
            Log::ErrorFormat("[CP] Could not download asset {0}: {1}", remoteUrl, error.what());
            self->OnDownloadFailed(remoteUrl);
        }
    });
}

void AssetsDownloadManager::OnDownloadSucceeded(const std::string& fileUrl,
                                                const std::string& destinationPath) {
    Log::InfoFormat("[CP] Received asset {0} {1}", fileUrl, destinationPath);
    {
        std::lock_guard lock(requestLock_);
        auto found = requests_.find(fileUrl);
        if (found == requests_.end()) {
            Log::WarningFormat("[CP] Could not find matching request for url {0}", fileUrl);
        } else {
            AssetRequest& request = *found->second;
            request.localUrl = destinationPath;
            // Includes entries that joined while the file was downloading.
            for (const auto& element : request.elements) {
                WritePath(*element, request.isContent, destinationPath);
            }
        }
        // Done even when no request matches, since a download has ended either way.
        --activeDownloads_;
    }
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnDownloadFailed(const std::string& fileUrl) {
    {
        std::lock_guard lock(requestLock_);
        auto found = requests_.find(fileUrl);
        if (found != requests_.end()) {
            // The request is kept with this mark, so a later QueueAssetDownload for the URL
            // returns false instead of fetching again.
            found->second->hasFailed = true;
        }
        --activeDownloads_;
    }
    Log::ErrorFormat("[CP] Could not download asset {0}", fileUrl);
    ProcessNextQueueElement();
}

}  // namespace game

#pragma once

#include <mutex>
#include <string>

#include "crosspromo/service/WaterfallEntry.h"

namespace game {

// One promoted app in a placement's queue: its remote files and, once downloaded, their local
// paths. The texts from the waterfall never change after construction; the local paths are
// written by the download manager (on the main thread) while queues on other threads read
// them, so they sit behind a lock of their own that is taken last and never held while calling
// out.
class AdData {
public:
    // The creative is the entry's "video"; the caller checked that it has one.
    explicit AdData(const WaterfallEntry& entry);

    const std::string internalIdentifier;
    const std::string name;
    // May be empty: the unit needs no hosting page.
    const std::string remoteHostAssetUrl;
    // May be empty.
    const std::string remoteContentAssetUrl;
    const std::string impressionUrl;
    const std::string clickUrl;
    const std::string creationId;
    const std::string mediaType;
    const std::string appStoreProductPageId;
    const std::string alternativeClickUrl;

    std::string LocalContentAssetUrl() const;
    std::string LocalHostAssetUrl() const;
    void SetLocalContentAssetUrl(std::string path);
    void SetLocalHostAssetUrl(std::string path);

    // No hosting page is needed, or it is downloaded.
    bool HostAssetReady() const;
    // No creative is needed, or it is downloaded.
    bool ContentAssetReady() const;

private:
    mutable std::mutex mutex_;
    std::string localContentAssetUrl_;
    std::string localHostAssetUrl_;
};

}  // namespace game

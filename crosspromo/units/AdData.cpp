/*
 * Copies a waterfall entry's texts once at construction and keeps beside them two local paths that
 * start empty and are filled in later. Getters hand out copies taken under the lock, so a reader
 * never holds a reference into a path that is being replaced. Readiness is worked out from a
 * remote address and its local path at each call, with no separate flag to keep in step.
 */
#include "crosspromo/units/AdData.h"

#include <utility>

namespace game {

namespace {

std::string Creative(const WaterfallEntry& entry) {
    auto found = entry.contentAssetsUrl.find(WaterfallEntry::CreativeKey);
    // A missing key gives an empty address, which ContentAssetReady counts as nothing to download.
    return found == entry.contentAssetsUrl.end() ? std::string() : found->second;
}

}  // namespace

AdData::AdData(const WaterfallEntry& entry)
    : internalIdentifier(entry.internalId),
      name(entry.displayName),
      remoteHostAssetUrl(entry.hostAssetUrl),
      remoteContentAssetUrl(Creative(entry)),
      impressionUrl(entry.impressionUrl),
      clickUrl(entry.clickUrl),
      creationId(entry.creationId),
      mediaType(entry.mediaType),
      appStoreProductPageId(entry.appStoreProductPageId),
      alternativeClickUrl(entry.alternativeClickUrl) {}

std::string AdData::LocalContentAssetUrl() const {
    std::lock_guard lock(mutex_);
    return localContentAssetUrl_;
}

std::string AdData::LocalHostAssetUrl() const {
    std::lock_guard lock(mutex_);
    return localHostAssetUrl_;
}

void AdData::SetLocalContentAssetUrl(std::string path) {
    std::lock_guard lock(mutex_);
    localContentAssetUrl_ = std::move(path);
}

void AdData::SetLocalHostAssetUrl(std::string path) {
    std::lock_guard lock(mutex_);
    localHostAssetUrl_ = std::move(path);
}

bool AdData::HostAssetReady() const {
    std::lock_guard lock(mutex_);
    // An empty path stored later would make a needed page count as missing again.
    return remoteHostAssetUrl.empty() || !localHostAssetUrl_.empty();
}

bool AdData::ContentAssetReady() const {
    std::lock_guard lock(mutex_);
    return remoteContentAssetUrl.empty() || !localContentAssetUrl_.empty();
}

}  // namespace game

/*
 * Finds the cached file of a URL through its side file, which supplies the extension and the
 * version. Nothing is remembered between calls: each lookup derives the base path again and reads
 * the record from disk. PrepareDownload empties that same base path, so lookups find nothing there
 * until a new data file and side file exist.
 */
#include "content/assets/TemporaryCache.h"

#include "content/assets/Cache.h"
#include "content/assets/CachePaths.h"
#include "framework/logging/Log.h"

namespace content {
namespace {

using Log = framework::ClassLog<"Tessaron.Assets.AssetsService">;

}  // namespace

std::string TemporaryCache::GetTemporaryCachePathForUrl(const std::string& url) {
    std::string base = CachePaths::TemporaryBasePath(url);
    std::optional<AssetMetadata> record = Cache::ReadFileMeta(Cache::MetaPath(base));
    return record ? base + record->fileExtension : base;
}

TemporaryCache::Lookup TemporaryCache::GetCachedFilePathForUrl(
    const std::string& url, std::optional<std::uint32_t> version) {
    Lookup lookup;
    std::string base = CachePaths::TemporaryBasePath(url);
    lookup.metaPath = Cache::MetaPath(base);
    std::optional<AssetMetadata> record = Cache::ReadFileMeta(lookup.metaPath);
    if (!record || !Cache::FileExists(base + record->fileExtension)) {
        return lookup;
    }
    lookup.path = base + record->fileExtension;
    // With version 3 on disk, asking for 4 gives the path but not fresh, 3 gives fresh, and 2
    // gives fresh with the warning.
    if (!version || record->fileVersion < *version) {
        return lookup;
    }
    if (record->fileVersion != *version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause "
            "unexpected error in future updates.",
            url);
    }
    lookup.fresh = true;
    return lookup;
}

std::string TemporaryCache::PrepareDownload(const std::string& url) {
    std::string base = CachePaths::TemporaryBasePath(url);
    Cache::DeleteEntry(base);
    return base;
}

}  // namespace content

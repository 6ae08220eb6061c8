/*
 * Clears the assets cache in two passes that share ListCachedFiles. That function pairs side files
 * with data files, deletes whatever is left without a partner and returns the complete pairs. Run
 * first compares the pairs of the resources folder with the paths of the configured variants, then
 * compares the age of the temporary pairs with the retention. No state is kept between calls, and
 * the repair happens while listing, so it takes place even when Run then finds nothing to delete.
 */
#include "content/assets/CacheCleanup.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "content/assets/Cache.h"
#include "content/assets/CachePaths.h"
#include "framework/files/FileUtility.h"
#include "framework/logging/Log.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Log = framework::ClassLog<"Tessaron.Assets.AssetsService">;

// Every regular file below the folder, relative to the persistent data folder.
std::vector<std::string> FilesBelow(std::string_view folder) {
    std::vector<std::string> files;
    std::string root = framework::FileUtility::GetGlobalPathToFile(
        "", framework::TargetDirectory::PersistentDataPath);
    std::string absolute = framework::FileUtility::GetGlobalPathToFile(
        folder, framework::TargetDirectory::PersistentDataPath);
    std::error_code error;
    // A cache folder that does not exist yet is a normal case and gives an empty list without a
    // warning.
    if (root.empty() || absolute.empty() || !fs::is_directory(absolute, error)) {
        return files;
    }
    for (fs::recursive_directory_iterator
             it(absolute, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        // A separate error code, because the loop condition tests `error`: a file whose type
        // cannot be read is skipped and the walk goes on.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            // The generic form has "/" on every platform, so these strings can be compared with
            // the paths that CachePaths builds.
            files.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    if (error) {
        Log::WarningFormat("Could not list every file of the assets cache folder '{0}': {1}",
                           folder, error.message());
    }
    return files;
}

void RemoveIncomplete(const std::string& path) {
    Log::InfoFormat("Removed an incomplete file from the assets cache: {0}", path);
    Cache::DeleteSingleFile(path);
}

}  // namespace

std::vector<CacheCleanup::CachedFile> CacheCleanup::ListCachedFiles(std::string_view folder) {
    std::vector<std::string> files = FilesBelow(folder);
    std::set<std::string> dataFiles;
    std::vector<std::string> metaFiles;
    for (std::string& file : files) {
        if (file.ends_with(CachePaths::MetaExtension)) {
            metaFiles.push_back(std::move(file));
        } else {
            dataFiles.insert(std::move(file));
        }
    }
    std::vector<CachedFile> cached;
    std::set<std::string> claimed;
    for (const std::string& meta : metaFiles) {
        std::optional<AssetMetadata> record = Cache::ReadFileMeta(meta);
        // The side file's name gives the base and its record the extension: "Temp/car_12.meta"
        // recording ".png" stands for "Temp/car_12.png".
        std::string data = record ? meta.substr(0, meta.size() - CachePaths::MetaExtension.size()) +
                                        record->fileExtension
                                  : std::string();
        if (!record || !dataFiles.contains(data)) {
            RemoveIncomplete(meta);
            continue;
        }
        claimed.insert(data);
        cached.push_back({data, meta});
    }
    // This has to wait until every side file has been looked at, since only then is `claimed`
    // complete. The data file of an unreadable side file is unclaimed as well and goes here.
    for (const std::string& data : dataFiles) {
        if (!claimed.contains(data)) {
            RemoveIncomplete(data);
        }
    }
    return cached;
}

void CacheCleanup::Run(AssetsConfigNode& node, double nowUnixSeconds) {
    std::set<std::string> configured;
    for (AssetsResource& resource : node.resources) {
        for (AssetsResourceVariant* variant : resource.GetVariants()) {
            configured.insert(CachePaths::GetVariantCachePath(resource, *variant));
        }
    }
    for (const CachedFile& file : ListCachedFiles(CachePaths::ResourcesRelativePath)) {
        if (!configured.contains(file.dataPath)) {
            Cache::DeleteFile(file.dataPath, true);
            Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file.dataPath);
        }
    }
    const double retention =
        static_cast<double>(node.TemporaryResourcesRetentionTimeSpan().count());
    for (const CachedFile& file : ListCachedFiles(CachePaths::TemporaryFilesRelativePath)) {
        std::optional<double> lastAccess = Cache::LastAccessTime(file.metaPath);
        // Both sides are in seconds and the limit itself still counts as kept: with a retention of
        // 86400, an age of 86400 stays and 86401 goes. A file without a known access time is kept.
        if (lastAccess && nowUnixSeconds - *lastAccess > retention) {
            Cache::DeleteFile(file.dataPath, false);
            Log::InfoFormat("Removed unused assets temporary file from the cache: {0}",
                            file.dataPath);
        }
    }
}

}  // namespace content

#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/AssetsConfigNode.h"

namespace content {

// The clean-up of the assets cache at start-up, before any download:
// - repairs what a killed process may have left: a side file whose data file is gone or that
//   cannot be read, and a data file (or half-written file) that no side file claims;
// - deletes the files under "AssetBundles" that no configured variant claims;
// - deletes the temporary files under "Temp" not read for longer than the retention.
class CacheCleanup {
public:
    struct CachedFile {
        std::string dataPath;  // relative to the persistent data folder
        std::string metaPath;
    };

    static void Run(AssetsConfigNode& node, double nowUnixSeconds);

    // The complete cached files under a folder of the cache, after the repair above.
    static std::vector<CachedFile> ListCachedFiles(std::string_view folder);
};

}  // namespace content

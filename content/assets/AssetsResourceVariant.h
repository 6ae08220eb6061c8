#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/assets/AssetsServerConfig.h"

namespace content {

class AssetRequest;

// One variant of a configured resource: where it is on the server and in the streaming assets,
// and which cached version it needs.
struct AssetsResourceVariant {
    static constexpr const char* FullName = "Tessaron.Assets.AssetsResourceVariant";

    // Empty for the plain resource.
    std::string identifier;
    // An asset bundle of this name that is already loaded serves the variant from memory.
    std::string resourceName;
    // The lowest acceptable cached version, and the version a download records.
    std::uint32_t requiredVersion = 1;
    // Appended to the server's URL.
    std::string serverRelativePath;
    // Replaces the node's server when its URL is not empty.
    AssetsServerConfig customServerConfig;
    std::string streamingAssetsPath;
    std::uint32_t versionInStreamingAssets = 1;

    // The request downloading this variant right now; not serialised. It is the only guard
    // against two downloads of one variant.
    std::shared_ptr<AssetRequest> DownloadRequest;

    bool IsDownloading() const { return DownloadRequest != nullptr; }
};

}  // namespace content

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetsResource.h"
#include "content/assets/AssetsServerConfig.h"
#include "framework/files/TargetDirectory.h"
#include "platform/render/Texture2D.h"

namespace content {

class BundleRequest;

// Turns cached or shipped files into loaded bundles and textures, downloading them first when
// asked. A bundle loads across frames in a routine on the engine-callback host; a texture loads
// at once. Main thread only.
class AssetsResourcesLoader {
public:
    // Loads a bundle or texture request from a file. Any other request type is refused through
    // the throw policy.
    static void LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request,
                                     const std::string& relativePath,
                                     framework::TargetDirectory targetDirectory);
    // Downloads the URL into the cache (the persistent data folder) and then loads it.
    static void DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                  std::string relativeSavePath, std::string url,
                                                  std::uint32_t version, int timeoutMilliseconds);
    // The same for a configured variant; the request must already be the variant's download.
    static void DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                  const AssetsServerConfig& server,
                                                  const AssetsResource& resource,
                                                  const AssetsResourceVariant& variant,
                                                  int timeoutMilliseconds);
    // A texture decoded from a PNG or JPEG file (absolute path); null when the file is missing
    // or is not such an image.
    static std::shared_ptr<render::Texture2D> LoadTexture(const std::string& path);

    // Ends a bundle request whose file is still loading because the framework stops: the load
    // is given up and the request fails with WebRequestCanceled.
    static void InterruptBundleLoad(BundleRequest& request);
};

}  // namespace content

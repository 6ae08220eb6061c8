#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/AssetsResource.h"
#include "content/assets/AssetsServerConfig.h"
#include "framework/config/ConfigNode.h"

namespace content {

// The node "CoreAssets": the asset server, the configured resources and the cache's tuning.
class AssetsConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Assets.AssetsConfigNode";
    static constexpr const char* ConfigKey = "CoreAssets";
    static constexpr const char* DefaultAssetName = "Assets Config Node";

    // Milliseconds without data before a download fails.
    int timeout = 60000;
    // Days a temporary file may go unread before start-up deletes it.
    int temporaryResourcesRetention = 7;
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

    std::string Key() const override { return ConfigKey; }

    // The retention as a time span, computed once.
    std::chrono::seconds TemporaryResourcesRetentionTimeSpan() {
        if (!retention_) {
            retention_ = std::chrono::days(temporaryResourcesRetention);
        }
        return *retention_;
    }

private:
    std::optional<std::chrono::seconds> retention_;
};

// The node's former type name, kept so that configurations that name it still load.
class AssetsConfig : public AssetsConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Assets.AssetsConfig";
};

}  // namespace content

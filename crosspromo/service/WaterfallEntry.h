#pragma once

#include <map>
#include <string>

namespace game {

// One promoted app as a waterfall source hands it to a unit's controller.
struct WaterfallEntry {
    // The promoted app's package identifier.
    std::string internalId;
    std::string targetPlacement;
    // The page that hosts the creative; empty when the unit needs none.
    std::string hostAssetUrl;
    // The creative's remote URL under "video".
    std::map<std::string, std::string> contentAssetsUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string displayName;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;

    // The key of the creative in contentAssetsUrl.
    static constexpr const char* CreativeKey = "video";
};

}  // namespace game

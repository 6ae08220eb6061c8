#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crosspromo/units/AdData.h"

namespace game {

// One remote creative file and the queue entries that wait for it. Owned by the download
// manager, which guards every field with its request lock.
struct AssetRequest {
    std::string remoteUrl;
    // Empty until downloaded.
    std::string localUrl;
    // A creative (true) or a hosting page (false), as the first request for the URL said.
    bool isContent = false;
    // Set when the download starts; never cleared, so a failed file is not fetched again.
    bool isBeingDownloaded = false;
    // The download ended without the file: nothing will ever come for this URL.
    bool hasFailed = false;
    // An entry may appear more than once.
    std::vector<std::shared_ptr<AdData>> elements;
};

}  // namespace game

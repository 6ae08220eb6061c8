#pragma once

#include <string>

namespace game {

// What an ad reports to the impression and click targets: where it was shown and what it
// promotes. Copied by value.
struct DisplayedAdInfo {
    std::string placementIdentifier;
    // The creative's identifier; the server connector puts the creative's remote URL here.
    std::string creationId;
    // The promoted app's package identifier.
    std::string promotedAppId;
    std::string promotedAppName;
    std::string clickTrackingUrl;
    std::string impressionTrackingUrl;
    // The kind of promoted app, as the server names it.
    std::string promotedMediaType;
    std::string appStoreProductPageId;
    // Opened instead of the store page when set.
    std::string alternativeClickUrl;

    bool operator==(const DisplayedAdInfo&) const = default;
};

}  // namespace game

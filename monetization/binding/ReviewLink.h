#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The store review page of the app: the remote link (with "%@" for the app id) when it opens
// over https or in the store app, else the store's web details page of the app. The app id is
// percent-encoded, so it cannot change where the link goes.
class ReviewLink {
public:
    static constexpr const char* AppIdPlaceholder = "%@";
    static constexpr const char* StorePagePath = "/store/apps/details?id=";

    // Nothing when the app id is empty. `storeWebAddress` is the store's https address.
    static std::optional<std::string> Build(std::string_view appId, std::string_view remoteLink,
                                            std::string_view storeWebAddress);

    // https with a host, or the store app's own "market:" scheme.
    static bool IsAllowed(std::string_view link);
};

}  // namespace game

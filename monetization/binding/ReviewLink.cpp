/*
 * Chooses the link to the app's review page and puts the app id into it. Build tries the remote
 * link, then the web store page, then the store app's own link, with IsAllowed deciding whether
 * each of the first two may be used.
 */
#include "monetization/binding/ReviewLink.h"

#include <algorithm>
#include <cctype>

#include "framework/web/UrlEncodedPayload.h"
#include "platform/engine/Console.h"

namespace game {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test must come first: std::equal reads as many characters from the text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search goes on behind the inserted text, so that text is never searched again and the
    // loop ends.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

bool ReviewLink::IsAllowed(std::string_view link) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view market = "market://";
    if (StartsWithIgnoringCase(link, https)) {
        const std::string_view host = link.substr(https.size());
        return !host.empty() && host.front() != '/' && host.front() != '%';
    }
    return StartsWithIgnoringCase(link, market) && link.size() > market.size();
}

std::optional<std::string> ReviewLink::Build(std::string_view appId, std::string_view remoteLink,
                                             std::string_view storeWebAddress) {
    if (appId.empty()) {
        return std::nullopt;
    }
    std::string link(remoteLink);
    if (!link.empty() && !IsAllowed(link)) {
        engine::Console::LogWarning("ReviewLink :: Build :: review link \"" + link +
                                    "\" is neither https nor a store link; opening the store page");
        link.clear();
    }
    if (link.empty()) {
        link = std::string(storeWebAddress) + StorePagePath + AppIdPlaceholder;
        if (!IsAllowed(link)) {
            link = std::string("market://details?id=") + AppIdPlaceholder;
        }
    }
    // Filled in last, whichever link was chosen; a remote link without the placeholder stays
    // unchanged.
    ReplaceAll(link, AppIdPlaceholder, framework::UrlEncodedPayload::Encode(appId));
    return link;
}

}  // namespace game

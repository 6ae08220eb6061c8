/*
 * Decides by scheme and host which links are handed to the device, and rewrites store pages for
 * the store app. Open asks IsOpenable, which builds on SchemeOf and HostOf, and calls the device
 * only when it agrees. IsOnHost and TrackingRequest::Get judge addresses by HostOf too, so a
 * change to its parsing reaches them all. Text that does not parse gives an empty string.
 */
#include "crosspromo/targets/TrackingLinks.h"

#include <algorithm>
#include <cctype>

#include "framework/logging/Log.h"
#include "platform/device/Links.h"

namespace game::tracking_links {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The scheme in lower case, or empty when the text has none.
std::string SchemeOf(std::string_view url) {
    std::size_t colon = url.find(':');
    // A leading colon is refused here because scheme.front() below needs at least one character.
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string_view scheme = url.substr(0, colon);
    bool valid = std::isalpha(static_cast<unsigned char>(scheme.front())) &&
                 std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                     return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                 });
    return valid ? Lower(scheme) : std::string();
}

}  // namespace

bool IsOpenable(std::string_view url) {
    std::string scheme = SchemeOf(url);
    if (scheme == "market") {
        return true;
    }
    return (scheme == "http" || scheme == "https") && !HostOf(url).empty();
}

bool Open(std::string_view url, std::string_view what) {
    if (!IsOpenable(url)) {
        framework::Log::WarningFormat(
            "[cp] The {0} '{1}' is not opened: only http, https and market links are.", what, url);
        return false;
    }
    device::Links::OpenURL(url);
    return true;
}

std::string HostOf(std::string_view url) {
    std::string scheme = SchemeOf(url);
    if (scheme != "http" && scheme != "https") {
        return {};
    }
    // SchemeOf changes only the case, so its length still fits url; the 1 skips the colon.
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") {
        return {};
    }
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // An IPv6 host has colons of its own, so [::1]:80 is cut after the bracket and gives [::1].
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string()
                                               : Lower(authority.substr(0, close + 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool IsOnHost(std::string_view url, std::string_view host) {
    std::string actual = HostOf(url);
    std::string wanted = Lower(host);
    if (actual.empty() || wanted.empty()) {
        return false;
    }
    return actual == wanted || (actual.size() > wanted.size() && actual.ends_with("." + wanted));
}

std::string StoreAppLink(std::string_view url) {
    std::string_view query;
    // The fragment is cut first, so that a ? behind the # is not taken for the query.
    std::string_view beforeFragment = url.substr(0, url.find('#'));
    if (std::size_t mark = beforeFragment.find('?'); mark != std::string_view::npos) {
        query = beforeFragment.substr(mark);
    }
    return "market://details" + std::string(query);
}

}  // namespace game::tracking_links

#pragma once

#include <string>
#include <string_view>

namespace game::tracking_links {

// Whether the system may be handed the link: only http, https and market links are opened.
bool IsOpenable(std::string_view url);
// Opens an openable link through the device; any other is dropped with a warning naming what
// it was (`what`, "alternative link" for instance). Returns whether it was opened.
bool Open(std::string_view url, std::string_view what);

// The host of an absolute http or https address in lower case; empty for anything else.
std::string HostOf(std::string_view url);
// The host is the store host or one of its subdomains.
bool IsOnHost(std::string_view url, std::string_view host);
// "market://details" followed by the address's query part (from "?" up to any "#").
std::string StoreAppLink(std::string_view url);

}  // namespace game::tracking_links

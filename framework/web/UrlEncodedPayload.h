#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/web/IWebRequestPayload.h"

namespace framework {

// Key-value pairs sent in the URL's query in the caller's order, keys and values
// percent-encoded.
class UrlEncodedPayload : public IWebRequestPayload {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit UrlEncodedPayload(Pairs values) : values_(std::move(values)) {}

    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachedToUrl() const override { return true; }
    std::string Text() const override;

    static std::string Encode(std::string_view text);

private:
    Pairs values_;
};

}  // namespace framework

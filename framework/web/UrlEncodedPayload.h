#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/web/IWebRequestPayload.h"

namespace framework {

// Key-value pairs sent in the URL's query, keys and values percent-encoded.
class UrlEncodedPayload : public IWebRequestPayload {
public:
    explicit UrlEncodedPayload(std::map<std::string, std::string> values)
        : values_(std::move(values)) {}

    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachedToUrl() const override { return true; }
    std::string Text() const override;

    static std::string Encode(std::string_view text);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace framework

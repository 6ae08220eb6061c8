#pragma once

#include <string>

#include "framework/web/IWebRequestPayload.h"

namespace framework {

// A JSON document sent as the body of a POST.
class JsonHttpContent : public IWebRequestPayload {
public:
    explicit JsonHttpContent(std::string json) : json_(std::move(json)) {}

    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachedToUrl() const override { return false; }
    std::string Text() const override { return json_; }

private:
    std::string json_;
};

}  // namespace framework

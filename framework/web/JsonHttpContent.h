#pragma once

#include <memory>
#include <string>

#include "framework/json/Json.h"
#include "framework/web/IWebRequestPayload.h"

namespace framework {

// A JSON document sent as the body of a POST.
class JsonHttpContent : public IWebRequestPayload {
public:
    explicit JsonHttpContent(std::string json) : json_(std::move(json)) {}

    // A record registered for the framework's JSON.
    template <class T>
    static std::shared_ptr<JsonHttpContent> From(const T& record) {
        return std::make_shared<JsonHttpContent>(Json::SerializeToString(record));
    }

    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachedToUrl() const override { return false; }
    std::string Text() const override { return json_; }

private:
    std::string json_;
};

}  // namespace framework

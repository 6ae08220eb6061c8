#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "framework/web/IWebRequestPayload.h"

namespace framework {

// A JSON document as a web request's payload, sent as the body of a POST.
//
//     auto request = WebRequest::Create(url, JsonPayload::CreatePostFromObject(record));
class JsonPayload : public IWebRequestPayload {
public:
    explicit JsonPayload(std::string payload) : payload_(std::move(payload)) {}

    // The compact JSON of a record registered for the framework's JSON, or of an object that
    // writes itself (ICustomJsonSerialization).
    template <class T>
    static std::shared_ptr<JsonPayload> CreatePostFromObject(const T& object) {
        return std::make_shared<JsonPayload>(Json::SerializeToString(object));
    }

    const std::string& Payload() const { return payload_; }
    // The payload's UTF-8 bytes, as they are sent.
    std::vector<std::uint8_t> BinaryData() const {
        return std::vector<std::uint8_t>(payload_.begin(), payload_.end());
    }

    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachedToUrl() const override { return false; }
    std::string Text() const override { return payload_; }

private:
    std::string payload_;
};

}  // namespace framework

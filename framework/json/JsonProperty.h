#pragma once

#include <string>

#include "framework/json/JsonObjectType.h"
#include "framework/properties/SmartProperty.h"

namespace framework {

// A leaf read from JSON: its text and the kind of value it was, so that writing it back quotes
// exactly the strings.
class JsonProperty : public TextProperty {
public:
    JsonProperty() = default;
    JsonProperty(std::string value, JsonObjectType type)
        : TextProperty(std::move(value)), objectType_(type) {}

    JsonObjectType ObjectType() const { return objectType_; }
    void SetObjectType(JsonObjectType type) { objectType_ = type; }
    bool EnquoteValue() const { return objectType_ == JsonObjectType::String; }

private:
    JsonObjectType objectType_ = JsonObjectType::String;
};

}  // namespace framework

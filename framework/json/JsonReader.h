#pragma once

#include <memory>
#include <string_view>

#include "framework/properties/PropertyTree.h"

namespace framework {

// Reads JSON text into a property tree whose leaves are JsonProperty objects. Anything that is
// not well-formed throws InvalidJsonFormatException naming the position; no partial tree is ever
// returned. A bare word that is neither a literal nor a number is kept as a string leaf and
// logged, as older data relies on it.
class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    // An empty or blank text gives an empty tree.
    static std::shared_ptr<PropertyTree> Read(std::string_view text);
};

}  // namespace framework

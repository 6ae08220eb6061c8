#pragma once

#include <string>

#include "framework/config/ConfigNode.h"

namespace framework {

// The node "inputConfig": whether the input service makes the UI's event system.
class InputConfig : public ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Input.InputConfig";
    static constexpr const char* ConfigKey = "inputConfig";
    static constexpr const char* DefaultAssetName = "Input Config Node";

    bool createEventSystem = true;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace framework

/*
 * Holds one flag, on by default, under the key "diagnostics", the same key whose configuration
 * subtree the host passes to Exceptions before it creates the services.
 */
#pragma once

#include "framework/config/ConfigNode.h"

namespace framework {

// The "diagnostics" node: whether contract violations throw.
class DiagnosticsConfig : public ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Diagnostics.DiagnosticsConfig";
    static constexpr const char* ConfigKey = "diagnostics";
    static constexpr const char* DefaultAssetName = "Diagnostics Config Node";

    bool throwExceptions = true;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace framework

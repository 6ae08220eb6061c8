#pragma once

#include <string>

#include "framework/config/ConfigNode.h"

namespace framework {

// The remote value that carries configuration patches for the plugins' remote handler.
class PluginsRemoteHandlerConfig : public ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Core.PluginsRemoteHandlerConfig";
    static constexpr const char* ConfigKey = "PluginsRemoteHandlerConfig";

    std::string coreDiffKey = "CORE_CONFIG_DIFF";

    std::string Key() const override { return ConfigKey; }
};

}  // namespace framework

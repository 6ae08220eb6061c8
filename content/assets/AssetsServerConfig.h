#pragma once

#include <string>

namespace content {

// An asset server: the base URL that variants' relative paths are appended to.
struct AssetsServerConfig {
    static constexpr const char* FullName = "Tessaron.Assets.AssetsServerConfig";

    std::string url;
};

}  // namespace content

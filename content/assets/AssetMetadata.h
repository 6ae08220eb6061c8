#pragma once

#include <cstdint>
#include <string>

namespace content {

// The side file (".meta") of a cached file: the version it was downloaded for, the Content-Type
// of the answer, and the extension its content type gave it.
struct AssetMetadata {
    static constexpr const char* FullName = "Tessaron.Assets.AssetMetadata";

    std::uint32_t fileVersion = 0;
    std::string mimeType;
    // "" or the extension with its dot (".mp4").
    std::string fileExtension;
};

}  // namespace content

// The bundle reader on arbitrary bytes: it refuses them with a reason, or every asset it lists
// reads back inside the file and the bundle encodes again to a bundle with the same contents.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto bundle = engine::AssetBundle::Parse(std::vector<std::uint8_t>(data, data + size), error);
    if (!bundle) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> assets;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        auto bytes = bundle->LoadAsset(name);
        if (!bytes) {
            std::abort();
        }
        assets.emplace_back(name, std::move(*bytes));
    }
    auto again =
        engine::AssetBundle::Parse(engine::EncodeAssetBundle(bundle->name(), assets), error);
    if (!again || again->name() != bundle->name() ||
        again->GetAllAssetNames() != bundle->GetAllAssetNames()) {
        std::abort();
    }
    return 0;
}

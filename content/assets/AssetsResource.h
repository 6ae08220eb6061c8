#pragma once

#include <string>
#include <vector>

#include "content/assets/AssetsResourceVariant.h"

namespace content {

// A configured resource: its variants, or the default variant when it has none.
struct AssetsResource {
    static constexpr const char* FullName = "Tessaron.Assets.AssetsResource";

    std::string identifier;
    AssetsResourceVariant defaultVariant;
    std::vector<AssetsResourceVariant> variants;

    bool HasVariants() const { return !variants.empty(); }
    // The variants, or just the default variant when there are none.
    std::vector<AssetsResourceVariant*> GetVariants() {
        std::vector<AssetsResourceVariant*> all;
        if (variants.empty()) {
            all.push_back(&defaultVariant);
        }
        for (AssetsResourceVariant& variant : variants) {
            all.push_back(&variant);
        }
        return all;
    }
};

}  // namespace content
